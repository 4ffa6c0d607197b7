#pragma once

#include <optional>

#include "island/Resource.h"
#include "profile/PlResObj.h"

namespace bs {

// The market's rules: fixed exchange rates between the five resources, the give and receive
// choices, and the trade the slider last computed. That trade is held here, outside the
// profile record, until it is sold: an operation that saves the record meanwhile (a raise)
// never saves it, and the sale checks it against the stored stocks before it applies it.
class Market {
 public:
  // Choices are entries of the market's pictures: 0 to 4 the resources, 5 nothing chosen.
  static constexpr int kNothing = 5;

  // What giving `amount` of one resource fetches of another: whole numbers, rounded down,
  // in 64 bits so no stock is large enough to wrap. The same resource fetches itself.
  static long long rate(Resource give, Resource receive, long long amount);
  // The same, held to what a stock can hold (never negative for a non-negative amount).
  static int fetch(Resource give, Resource receive, int amount);

  struct Trade {
    Resource give;
    Resource receive;
    int amount;  // taken from the give stock
    int result;  // added to the receive stock
  };

  int give() const { return give_; }
  int receive() const { return receive_; }
  bool giveChosen() const { return give_ != kNothing; }
  const std::optional<Trade>& pending() const { return pending_; }
  // The amount received in the last computed trade.
  int lastResult() const { return lastResult_; }

  // Picking either side drops a computed trade: it no longer matches what is shown.
  void pickGive(Resource resource);
  void pickReceive(Resource resource);
  // The stocks were loaded again (the island menu opened, another purchase): the trade is gone.
  void dropTrade() { pending_.reset(); }

  // What the whole stock of the give resource would fetch of the receive resource.
  std::optional<int> wholeStockOffer(const PlResObj& stored) const;

  // A slider movement to `value`, against the stored stocks.
  struct Movement {
    bool sellable = false;             // a trade (or a sale of nothing) the sell button may confirm
    std::optional<int> shownResult;    // what the receive label shows, if anything
  };
  Movement moveSlider(const PlResObj& stored, float value);

  enum class Sale {
    SameChoice,  // the same picture on both sides: nothing is sold
    Refused,     // the trade no longer fits the stored stocks: nothing is sold
    Sold,        // the trade is applied to the record
    Nothing,     // no trade to apply (nothing chosen to receive): the record is unchanged
  };
  // Applies the pending trade to a freshly loaded record; the trade is used up.
  Sale sell(PlResObj& stored);

 private:
  int give_ = kNothing;
  int receive_ = kNothing;
  std::optional<Trade> pending_;
  int lastResult_ = 0;
};

}  // namespace bs
