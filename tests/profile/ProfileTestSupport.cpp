/*
 * Ties the class-wide profile to a store in a temporary folder and compares profile records by
 * their bits. The constructor and reopen() both pass through close(), so the record in memory is
 * blank before a store is connected.
 */
#include "ProfileTestSupport.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "profile/ProfileField.h"

namespace bs::test {

ConnectedProfile::ConnectedProfile() {
  log_.setEcho(false);
  reopen();
}

ConnectedProfile::~ConnectedProfile() { close(); }

void ConnectedProfile::close() {
  // Disconnecting comes first because connect() was given a bare pointer to the store that reset()
  // destroys.
  Profile::connect(nullptr, nullptr);
  Profile::record() = PlResObj();
  store_.reset();
}

void ConnectedProfile::reopen() {
  close();
  auto opened = PreferenceStore::open(folder_.path(), log_);
  if (!opened.ok()) throw std::runtime_error(opened.error);
  store_ = std::move(opened.store);
  Profile::connect(store_.get(), &log_);
}

namespace {
// Compared as integers, a NaN with the same bits counts as equal, which == on floats would deny.
std::uint32_t bits(float value) {
  std::uint32_t out;
  std::memcpy(&out, &value, sizeof out);
  return out;
}

struct SameBits {
  const PlResObj& a;
  const PlResObj& b;
  bool operator()(int PlResObj::*m) const { return a.*m == b.*m; }
  bool operator()(std::string PlResObj::*m) const { return a.*m == b.*m; }
  bool operator()(float PlResObj::*m) const { return bits(a.*m) == bits(b.*m); }
  bool operator()(Vector3 PlResObj::*m) const {
    return bits((a.*m).x) == bits((b.*m).x) && bits((a.*m).y) == bits((b.*m).y) && bits((a.*m).z) == bits((b.*m).z);
  }
};
}  // namespace

bool sameBits(const PlResObj& a, const PlResObj& b) {
  for (const ProfileField& field : ProfileField::all()) {
    if (!std::visit(SameBits{a, b}, field.member())) return false;
  }
  return true;
}

}  // namespace bs::test
