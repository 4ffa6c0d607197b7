/*
 * Turns a resource into a pointer to its PlResObj field, so that one loop over Resources::kAll can
 * read or change every stock through stockIn.
 */
#include "island/Resource.h"

namespace bs {

int PlResObj::*Resources::stock(Resource resource) {
  switch (resource) {
    case Resource::Ferm: return &PlResObj::plObjResFerm;
    case Resource::Samwill: return &PlResObj::plObjResSamwill;
    case Resource::Quarry: return &PlResObj::plObjResQuarry;
    case Resource::Mine: return &PlResObj::plObjResMine;
    case Resource::Gold: return &PlResObj::plObjResGold;
  }
  // Reached only by a value cast from outside the five; stockIn follows the pointer at once, so it
  // must not be null.
  return &PlResObj::plObjResFerm;
}

const char* Resources::name(Resource resource) {
  switch (resource) {
    case Resource::Ferm: return "Ferm";
    case Resource::Samwill: return "Samwill";
    case Resource::Quarry: return "Quarry";
    case Resource::Mine: return "Mine";
    case Resource::Gold: return "Gold";
  }
  return "";
}

}  // namespace bs
