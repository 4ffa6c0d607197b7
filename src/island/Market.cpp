#include "island/Market.h"

#include <array>
#include <climits>
#include <cmath>

#include "level/Stock.h"

namespace bs {

namespace {

// Giving a of the row's resource fetches a * times / per of the column's.
struct Rate {
  int times;
  int per;
};
constexpr std::array<std::array<Rate, 5>, 5> kRates = {{
    //  Ferm       Samwill    Quarry     Mine       Gold
    {{{1, 1}, {1, 5}, {1, 5}, {1, 10}, {1, 20}}},     // Ferm
    {{{5, 1}, {1, 1}, {1, 1}, {1, 5}, {1, 10}}},      // Samwill
    {{{5, 1}, {1, 1}, {1, 1}, {1, 5}, {1, 10}}},      // Quarry
    {{{10, 1}, {5, 1}, {5, 1}, {1, 1}, {1, 5}}},      // Mine
    {{{20, 1}, {10, 1}, {10, 1}, {5, 1}, {1, 1}}},    // Gold
}};

Resource resourceAt(int entry) { return Resources::kAll[static_cast<std::size_t>(entry)]; }

}  // namespace

// Multiplies before dividing, so the fraction is cut once: 7 Ferm fetch 7 * 1 / 5 = 1 Samwill, and
// 3 Gold fetch 60 Ferm.
long long Market::rate(Resource give, Resource receive, long long amount) {
  const Rate& r = kRates[static_cast<std::size_t>(Resources::index(give))][static_cast<std::size_t>(Resources::index(receive))];
  return amount * r.times / r.per;
}

int Market::fetch(Resource give, Resource receive, int amount) {
  long long fetched = rate(give, receive, amount);
  // At 20 for 1, a large int amount outgrows an int, so the result is held at the limit.
  if (fetched > INT_MAX) return INT_MAX;
  if (fetched < INT_MIN) return INT_MIN;
  return static_cast<int>(fetched);
}

void Market::pickGive(Resource resource) {
  give_ = Resources::index(resource);
  pending_.reset();
}

void Market::pickReceive(Resource resource) {
  receive_ = Resources::index(resource);
  pending_.reset();
}

std::optional<int> Market::wholeStockOffer(const PlResObj& stored) const {
  if (!giveChosen() || receive_ == kNothing) return std::nullopt;
  Resource given = resourceAt(give_);
  return fetch(given, resourceAt(receive_), Resources::stockIn(stored, given));
}

Market::Movement Market::moveSlider(const PlResObj& stored, float value) {
  pending_.reset();
  Movement movement;
  if (!giveChosen() || !std::isfinite(value)) return movement;
  Resource given = resourceAt(give_);
  int stock = Resources::stockIn(stored, given);
  // The slider's value cut toward zero, held to what an int holds.
  double whole = std::trunc(static_cast<double>(value));
  int amount = whole > INT_MAX ? INT_MAX : whole < INT_MIN ? INT_MIN : static_cast<int>(whole);
  bool fits = amount >= 0 && amount <= stock;
  bool overflows = false;
  if (receive_ == give_) {
    movement.shownResult = amount;
  } else if (receive_ != kNothing) {
    Resource received = resourceAt(receive_);
    lastResult_ = fetch(given, received, amount);
    movement.shownResult = lastResult_;
    // A stock cannot hold more: such a trade is refused whole, as an amount above the stock
    // is, rather than paid in full for a capped return.
    overflows = static_cast<long long>(Resources::stockIn(stored, received)) + rate(given, received, amount) > INT_MAX;
    if (fits && !overflows) pending_ = Trade{given, received, amount, lastResult_};
  }
  movement.sellable = amount >= 0 && static_cast<double>(value) <= stock && lastResult_ >= 0 && !overflows;
  return movement;
}

Market::Sale Market::sell(PlResObj& stored) {
  if (give_ == receive_) return Sale::SameChoice;
  if (!pending_) return Sale::Nothing;
  Trade trade = *pending_;
  pending_.reset();
  int& from = Resources::stockIn(stored, trade.give);
  int& to = Resources::stockIn(stored, trade.receive);
  if (trade.amount < 0 || trade.amount > from || trade.result < 0) return Sale::Refused;
  if (static_cast<long long>(to) + trade.result > INT_MAX) return Sale::Refused;
  from -= trade.amount;
  to += trade.result;
  return Sale::Sold;
}

}  // namespace bs
