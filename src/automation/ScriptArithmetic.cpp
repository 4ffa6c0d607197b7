/*
 * Evaluates a flat list of number and operator words in one pass, without building a tree. Numbers
 * sit at even places and operators at odd ones, and a product is added to the total only when a
 * plus, a minus or the end closes it.
 */
#include "automation/ScriptArithmetic.h"

#include <cmath>
#include <stdexcept>

#include "automation/ScriptValue.h"

namespace bs {

namespace {

double numberAt(const std::vector<std::string>& words, std::size_t at) {
  if (at >= words.size()) throw std::invalid_argument("a number is missing at the end");
  ScriptValue value = ScriptValue::of(words[at]);
  if (!value.number) throw std::invalid_argument("expected a number, got \"" + words[at] + "\"");
  return *value.number;
}

bool isOperator(const std::string& word) { return word == "+" || word == "-" || word == "*" || word == "/"; }

}  // namespace

double ScriptArithmetic::evaluate(const std::vector<std::string>& words) {
  // Sums of products: `total` holds the finished terms, `term` the product being built.
  double total = 0.0;
  double term = numberAt(words, 0);
  char pending = '+';
  // For 10 - 2 * 3, the minus moves 10 into total and makes 2 the term, the times makes it 6, and
  // the end subtracts it: 4.
  for (std::size_t at = 1; at < words.size(); at += 2) {
    const std::string& op = words[at];
    if (!isOperator(op)) throw std::invalid_argument("expected + - * or /, got \"" + op + "\"");
    double next = numberAt(words, at + 1);
    if (op == "*") {
      term *= next;
    } else if (op == "/") {
      if (next == 0.0) throw std::invalid_argument("division by zero");
      term /= next;
    } else {
      total = pending == '+' ? total + term : total - term;
      term = next;
      pending = op[0];
    }
  }
  total = pending == '+' ? total + term : total - term;
  // Catches overflow, such as 1e308 * 10.
  if (!std::isfinite(total)) throw std::invalid_argument("the result is not a finite number");
  return total;
}

}  // namespace bs
