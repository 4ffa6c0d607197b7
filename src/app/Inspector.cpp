/*
 * Draws the debug window anew on each call: draw() lists the object tree through the recursive
 * drawTree(), where a click sets the selection, then hands the selected object to drawObject(),
 * which goes on to drawComponent() and drawField(). Widgets edit local copies, and a changed copy
 * is written back through a setter in the same call. Exceptions from field setters and operations
 * end up in message_, which is drawn above the components and so shows from the next frame on.
 * ImGui's begin, push and tree calls must stay paired on every path, which explains the placing of
 * many early returns.
 */
#include "app/Inspector.h"

#include <cstdio>
#include <cstring>
#include <exception>

#include <imgui.h>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8Text.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace bs {

namespace {

// Numbers in a JSON array of two to four, as Vector2, Vector3 and colours are written.
bool numberArray(const Json& value, float* out, int& count) {
  // Refusing other sizes first means out needs room for four floats at most. The count is set
  // before the elements are checked, so after a false result it means nothing: [1, 2, "x"] gives
  // false with count 3 and two floats written.
  if (!value.is_array() || value.size() < 2 || value.size() > 4) return false;
  count = static_cast<int>(value.size());
  for (int i = 0; i < count; ++i) {
    if (!value[static_cast<std::size_t>(i)].is_number()) return false;
    out[i] = value[static_cast<std::size_t>(i)].get<float>();
  }
  return true;
}

// ImGui shows only what stands before "##" but makes the id from the whole label, so "Crate##7"
// and "Crate##12" both read Crate and still open and select separately.
std::string labelOf(const SceneObject& object) {
  return object.name() + "##" + std::to_string(object.slotIndex());
}

}  // namespace

void Inspector::draw(Engine& engine) {
  // FirstUseEver applies only while ImGui remembers no place for this window, so one the user has
  // moved or resized stays put.
  ImGui::SetNextWindowSize(ImVec2(460, 600), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowPos(ImVec2(20, 20), ImGuiCond_FirstUseEver);
  // The close button clears open_ through the pointer. Begin gives false for a collapsed window,
  // yet End is due all the same; the child windows below follow the same rule.
  if (!ImGui::Begin("Inspector (F1)", &open_)) {
    ImGui::End();
    return;
  }
  Scene& scene = engine.scene();
  ImGui::Text("Scene %s: %zu objects, time scale %.2f", scene.name().c_str(), scene.objectCount(),
              static_cast<double>(engine.timeScale()));
  // The tree takes 40% of the height left; the selected object gets the rest.
  if (ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.4f), true)) {
    for (const auto& root : scene.roots()) {
      if (!root->removed()) drawTree(*root);
    }
  }
  ImGui::EndChild();
  // Read after the tree is drawn, so an object clicked in this frame is shown in this frame.
  if (SceneObject* object = selected_.get(); object && !object->removed()) {
    if (ImGui::BeginChild("object", ImVec2(0, 0), true)) drawObject(engine, *object);
    ImGui::EndChild();
  }
  ImGui::End();
}

void Inspector::drawTree(SceneObject& object) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  bool leaf = object.children().empty();
  // A leaf pushes nothing on the tree stack, so the return below may skip TreePop for it.
  if (leaf) flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
  if (selected_.get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
  bool shown = object.activeInHierarchy();
  if (!shown) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  bool open = ImGui::TreeNodeEx(labelOf(object).c_str(), flags);
  if (!shown) ImGui::PopStyleColor();
  // Asks about the item drawn last, the tree node. A click on the arrow only folds or unfolds it
  // and leaves the selection alone.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) select(&object);
  if (!open || leaf) return;
  for (const auto& child : object.children()) {
    if (!child->removed()) drawTree(*child);
  }
  ImGui::TreePop();
}

void Inspector::drawObject(Engine& engine, SceneObject& object) {
  ImGui::Text("%s", object.path().c_str());
  if (!object.tag().empty()) ImGui::Text("tag %s", object.tag().c_str());
  bool active = object.activeSelf();
  if (ImGui::Checkbox("active", &active)) object.setActive(active);
  Transform& transform = object.transform();
  Vector3 position = transform.localPosition();
  // DragFloat3 writes three floats from &position.x on, so x, y and z must lie next to each other.
  // Setting only on a change keeps an untouched transform from being rewritten each frame.
  if (ImGui::DragFloat3("position", &position.x, 0.1f)) transform.setLocalPosition(position);
  Vector3 euler = transform.localEulerAngles();
  if (ImGui::DragFloat3("rotation", &euler.x, 0.5f)) transform.setLocalEulerAngles(euler);
  Vector3 scale = transform.localScale();
  if (ImGui::DragFloat3("scale", &scale.x, 0.01f)) transform.setLocalScale(scale);
  if (!message_.empty()) ImGui::TextColored(ImVec4(1.0f, 0.5f, 0.4f, 1.0f), "%s", message_.c_str());
  int index = 0;
  for (const auto& component : object.components()) drawComponent(engine, *component, index++);
}

void Inspector::drawComponent(Engine& engine, Component& component, int index) {
  const TypeInfo* type = component.typeInfo();
  // The index keeps two components of the same type from sharing one header id.
  std::string header = component.typeName() + "##component" + std::to_string(index);
  if (!ImGui::CollapsingHeader(header.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) return;
  if (!type) {
    ImGui::TextDisabled("not registered");
    return;
  }
  // Fields and buttons are labelled by bare name, so the pushed index tells equal names in two
  // components apart. The returns above come before the push and need no PopID.
  ImGui::PushID(index);
  Scene& scene = engine.scene();
  FieldContext context;
  context.registry = &engine.types();
  // Both lookups hold references to the scene or the engine; the context is made for this one call
  // and must not be kept beyond them.
  context.findObject = [&scene](std::string_view path) { return scene.findPath(path); };
  context.findTemplate = [&engine](std::string_view name) { return engine.templates().find(name); };
  for (const FieldInfo& field : type->fields) drawField(component, field, context);
  for (const OperationInfo& operation : type->operations) {
    if (!operation.bindable() || operation.takesValue) continue;  // only what a button could call
    if (ImGui::Button(operation.name.c_str())) {
      // An exception let through here would skip PopID and the End calls further up, leaving
      // ImGui's stacks unbalanced.
      try {
        operation.call(component, 0.0f);
        message_.clear();
      } catch (const std::exception& failure) {
        message_ = component.typeName() + "." + operation.name + ": " + failure.what();
        engine.log().error("inspector: " + message_);
      }
    }
    ImGui::SameLine();
  }
  ImGui::NewLine();
  ImGui::PopID();
}

// The JSON type of the current value picks the widget. Each branch fills edited only on a change,
// and the single set() at the end writes it.
void Inspector::drawField(Component& component, const FieldInfo& field, const FieldContext& context) {
  Json value = field.get(component);
  Json edited;
  bool changed = false;
  float numbers[4] = {};
  int count = 0;
  const char* name = field.name.c_str();
  if (field.doc.readOnly) {
    // With the replace handler dump() puts a substitute character for broken UTF-8, where the
    // default would throw.
    ImGui::TextDisabled("%s: %s", name, value.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
  } else if (value.is_boolean()) {
    bool flag = value.get<bool>();
    // The assignment inside the condition is meant: it keeps the result for the write at the end.
    if ((changed = ImGui::Checkbox(name, &flag))) edited = flag;
  } else if (value.is_number_integer() || value.is_number_unsigned()) {
    // Whole numbers must be tested before is_number(), which is true for them as well.
    int number = value.get<int>();
    if ((changed = ImGui::InputInt(name, &number))) edited = number;
  } else if (value.is_number()) {
    float number = value.get<float>();
    if ((changed = ImGui::DragFloat(name, &number, 0.05f))) edited = number;
  } else if (numberArray(value, numbers, count)) {
    changed = count == 2   ? ImGui::DragFloat2(name, numbers, 0.05f)
              : count == 3 ? ImGui::DragFloat3(name, numbers, 0.05f)
                           : ImGui::DragFloat4(name, numbers, 0.01f);
    if (changed) {
      edited = Json::array();
      for (int i = 0; i < count; ++i) edited.push_back(numbers[i]);
    }
  } else if (value.is_string()) {
    char text[256];
    // Cut on a character boundary: half a character would be saved back on Enter.
    std::string_view shown = Utf8Text::prefix(value.get_ref<const std::string&>(), sizeof text - 1);
    // At most 255 bytes were kept, so the terminator fits even at the last index.
    std::memcpy(text, shown.data(), shown.size());
    text[shown.size()] = '\0';
    // Reports a change only on Enter. While the box is being typed in, ImGui keeps the text
    // itself, so refilling the buffer each frame loses nothing.
    if ((changed = ImGui::InputText(name, text, sizeof text, ImGuiInputTextFlags_EnterReturnsTrue))) edited = text;
  } else {
    ImGui::Text("%s: %s", name, jsonForDisplay(value).c_str());
  }
  std::string summary = field.doc.summary();
  // Refers to the widget the branches above drew last, so no other item may come between.
  if (!summary.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", summary.c_str());
  if (!changed) return;
  // A refused value leaves its reason in message_; the next accepted edit of any field clears it.
  try {
    field.set(component, edited, context);
    message_.clear();
  } catch (const std::exception& failure) {
    message_ = field.name + ": " + failure.what();
  }
}

}  // namespace bs
