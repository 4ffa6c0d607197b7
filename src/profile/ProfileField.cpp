#include "profile/ProfileField.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/NumberFormat.h"
#include "platform/core/Utf8Text.h"

namespace bs {

namespace {
#define BS_FIELD(name) ProfileField(#name, &PlResObj::name)

constexpr std::array<ProfileField, ProfileField::kCount> kFields = {
    BS_FIELD(plControlSpeed), BS_FIELD(plControlRotate), BS_FIELD(plControlReload), BS_FIELD(plObjCurrentTeam),
    BS_FIELD(plObjGameLavel), BS_FIELD(plObjGameLavelCur), BS_FIELD(statusLavelParam), BS_FIELD(plObjPosition),
    BS_FIELD(plSumDay), BS_FIELD(plSumDay30), BS_FIELD(plSumDayAll), BS_FIELD(plSumEnemyDie),
    BS_FIELD(plSumEnemyDie100), BS_FIELD(plSumShipUnit), BS_FIELD(plSumShipUnit50), BS_FIELD(plWreckAmbush),
    BS_FIELD(plSumShipUnitRegim), BS_FIELD(plFlagShipUnitDie), BS_FIELD(plSumPlayerDie), BS_FIELD(plVolMusic),
    BS_FIELD(plVolSound), BS_FIELD(plLastSession), BS_FIELD(plPremiaDay1), BS_FIELD(plPremiaDay2),
    BS_FIELD(plPremiaDay3), BS_FIELD(plPremiaDay4), BS_FIELD(plPremiaDay5), BS_FIELD(plPremiaDay6),
    BS_FIELD(plPremiaDay7), BS_FIELD(plObjResFerm), BS_FIELD(plObjResSamwill), BS_FIELD(plObjResQuarry),
    BS_FIELD(plObjResMine), BS_FIELD(plObjResGold), BS_FIELD(plObjResAmmoWreckage),
    BS_FIELD(plObjResAnchorWreckage), BS_FIELD(plObjResBellWreckage), BS_FIELD(plObjResButylkaWreckage),
    BS_FIELD(plObjResLightWreckage), BS_FIELD(plObjResParusWreckage), BS_FIELD(plObjResSvitokWreckage),
    BS_FIELD(plObjResTeledcopeWreckage), BS_FIELD(plObjResWheelWreckage), BS_FIELD(plObjBildungFerm),
    BS_FIELD(plObjBildungSamwill), BS_FIELD(plObjBildungQuarry), BS_FIELD(plObjBildungMine),
    BS_FIELD(plObjBildungMarket), BS_FIELD(plObjBildungForge), BS_FIELD(plObjBildungTaverna),
    BS_FIELD(plObjBildungFort), BS_FIELD(plObjBildungPort), BS_FIELD(plObjBildungMayak),
    BS_FIELD(plObjBildungFermLavel), BS_FIELD(plObjBildungSamwillLavel), BS_FIELD(plObjBildungQuarryLavel),
    BS_FIELD(plObjBildungMineLavel), BS_FIELD(plObjBildungMarketLavel), BS_FIELD(plObjBildungForgeLavel),
    BS_FIELD(plObjBildungTavernaLavel), BS_FIELD(plObjBildungFortLavel), BS_FIELD(plObjBildungPortLavel),
    BS_FIELD(plObjBildungMayakLavel),
};

#undef BS_FIELD

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::optional<int> intFrom(std::string_view text) {
  text = trimmed(text);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<float> floatFrom(std::string_view text) {
  text = trimmed(text);
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<Vector3> vectorFrom(std::string_view text) {
  std::string spaced(trimmed(text));
  if (spaced.size() >= 2 && spaced.front() == '(' && spaced.back() == ')') spaced = spaced.substr(1, spaced.size() - 2);
  for (char& c : spaced) {
    if (c == ',') c = ' ';
  }
  std::vector<float> parts;
  std::string_view rest = spaced;
  while (!(rest = trimmed(rest)).empty()) {
    std::size_t end = rest.find_first_of(" \t");
    auto part = floatFrom(rest.substr(0, end));
    if (!part) return std::nullopt;
    parts.push_back(*part);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  }
  if (parts.size() != 3) return std::nullopt;
  return Vector3(parts[0], parts[1], parts[2]);
}
}  // namespace

const std::array<ProfileField, ProfileField::kCount>& ProfileField::all() { return kFields; }

const ProfileField* ProfileField::find(std::string_view name) {
  for (const ProfileField& field : kFields) {
    if (name == field.name()) return &field;
  }
  return nullptr;
}

const char* ProfileField::typeDescription() const {
  switch (type()) {
    case Type::Int: return "an integer";
    case Type::Float: return "a number";
    case Type::Text: return "a text";
    case Type::Vector: return "a vector";
  }
  return "a value";
}

std::string ProfileField::read(const PlResObj& record) const {
  struct Reader {
    const PlResObj& record;
    std::string operator()(int PlResObj::*member) const { return formatNumber(record.*member); }
    std::string operator()(float PlResObj::*member) const { return formatNumber(record.*member); }
    std::string operator()(std::string PlResObj::*member) const { return record.*member; }
    std::string operator()(Vector3 PlResObj::*member) const {
      const Vector3& v = record.*member;
      return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ", " + formatNumber(v.z) + ")";
    }
  };
  return std::visit(Reader{record}, member_);
}

std::string ProfileField::write(PlResObj& record, std::string_view text) const {
  std::string shown = "\"" + Utf8Text::quotedForLog(text) + "\"";
  std::string prefix = std::string(name_) + ": ";
  struct Writer {
    PlResObj& record;
    std::string_view text;
    std::string operator()(int PlResObj::*member) const {
      auto value = intFrom(text);
      if (!value) return "expected a 32-bit integer";
      record.*member = *value;
      return {};
    }
    std::string operator()(float PlResObj::*member) const {
      auto value = floatFrom(text);
      if (!value) return "expected a finite 32-bit number";
      record.*member = *value;
      return {};
    }
    std::string operator()(std::string PlResObj::*member) const {
      // The stored form is JSON, whose strings are UTF-8.
      if (!Utf8Text::valid(text)) return "expected UTF-8 text";
      record.*member = std::string(text);
      return {};
    }
    std::string operator()(Vector3 PlResObj::*member) const {
      auto value = vectorFrom(text);
      if (!value) return "expected three numbers \"x y z\"";
      record.*member = *value;
      return {};
    }
  };
  std::string error = std::visit(Writer{record, text}, member_);
  return error.empty() ? error : prefix + error + ", got " + shown;
}

}  // namespace bs
