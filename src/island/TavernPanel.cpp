/*
 * Connects the tavern's rules to the widgets of its panel. At start restoreHired shows the
 * profile's crew; later lookAtCrew sets the candidate, mayHire screens it before the profile is
 * loaded, and hire pays on the loaded profile, saves and redraws. The Tavern member holds both the
 * crew looked at and the crew shown as hired, and the methods here read their state from it.
 */
#include "island/TavernPanel.h"

#include "island/IslandScreen.h"
#include "island/Resource.h"
#include "platform/core/NumberFormat.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Show.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/WriteLabel.h"
#include "profile/Profile.h"

namespace bs {

namespace {

// The crew's picture, or none when the scene gave fewer.
void showCrew(const Handle<Picture>& picture, const std::vector<std::string>& images, int index) {
  // The picture list comes from the scene and may be shorter than the crew table, hence the bounds
  // check; a missing entry clears the image.
  std::size_t at = static_cast<std::size_t>(index);
  if (Picture* target = picture.get()) target->image = at < images.size() ? images[at] : std::string();
}

void setClickable(const Handle<Button>& button, bool clickable) {
  if (Button* target = button.get()) target->clickable = clickable;
}

}  // namespace

void TavernPanel::startUp() { setClickable(butEmployTeam, false); }

void TavernPanel::restoreHired() {
  // A profile naming no valid crew ends here, with nothing drawn and nothing saved.
  if (!tavern_.restore(Profile::record())) return;
  showHiredCrew();
  Profile::SaveProfile();
}

void TavernPanel::lookAtCrew(int index) {
  // Looking at a crew re-enables the hire button, which startUp and a refused mayHire switch off.
  setClickable(butEmployTeam, true);
  tavern_.lookAt(index);
  showCrew(_imgSkillsTeam, ImgSkillsTeam, index);
  const Crew& crew = Tavern::crew(index);
  write(textSkillsTeamMove, formatNumber(crew.move));
  write(textSkillsTeamRotate, formatNumber(crew.rotate));
  write(textSkillsTeamReload, formatNumber(crew.reload));
  write(_costSkillsTeamFerm, std::to_string(crew.costFerm));
  write(_costSkillsTeamGold, std::to_string(crew.costGold));
}

// Hired from precheck only means that no objection was found yet; price and stocks are tested
// later, in hire.
bool TavernPanel::mayHire() {
  switch (tavern_.precheck()) {
    case Tavern::Hire::NoneLookedAt: return false;
    case Tavern::Hire::ShownAsHired:
      setClickable(butEmployTeam, false);
      show(_WarningTeamExist, true);
      return false;
    default: return true;
  }
}

void TavernPanel::hire(const Scene& scene, IslandScreen& screen) {
  if (tavern_.hire(Profile::record()) != Tavern::Hire::Hired) {
    screen.warnNotEnough();
    return;
  }
  // The record is saved before markHired moves the shown crew, and showHiredCrew must follow
  // markHired because it draws whatever shownHired returns.
  Profile::SaveProfile();
  tavern_.markHired();
  screen.refreshStock(scene, Resource::Ferm);
  screen.refreshStock(scene, Resource::Gold);
  showHiredCrew();
  screen.refreshForecast();
}

void TavernPanel::showHiredCrew() {
  int index = tavern_.shownHired();
  if (!Tavern::valid(index)) return;
  showCrew(_imgCurrentTeam, ImgSkillsTeam, index);
  const Crew& crew = Tavern::crew(index);
  write(panTeamSkillMove, formatNumber(crew.move));
  write(panTeamSkillRotate, formatNumber(crew.rotate));
  write(panTeamSkillReload, formatNumber(crew.reload));
}

void TavernPanel::toggleHiredValues() {
  if (SceneObject* panel = _panelTeamSkills.get()) panel->setActive(!panel->activeSelf());
}

void TavernPanel::showAvailability() {
  const PlResObj& record = Profile::record();
  // Dimmed, not disabled: a press still says why it is refused.
  auto dim = [](const Handle<Button>& handle, bool unavailable) {
    if (Button* button = handle.get()) button->dimmed = unavailable;
  };
  for (std::size_t crew = 0; crew < butSkillsTeam.size(); ++crew) {
    dim(butSkillsTeam[crew], !Tavern::affordable(record, static_cast<int>(crew)));
  }
  int lookedAt = tavern_.lookedAt();
  // With no crew looked at, lookedAt is -1, which affordable rejects, so the hire button is dimmed
  // too.
  dim(butEmployTeam, !Tavern::affordable(record, lookedAt) || lookedAt == tavern_.shownHired());
}

}  // namespace bs
