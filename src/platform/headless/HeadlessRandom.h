#pragma once
// A seeded random source whose next values a test script can rig.
#include <deque>
#include <random>
#include <stdexcept>

#include "platform/Random.h"

namespace quiz {

class RiggedValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HeadlessRandom : public RandomSource {
 public:
  explicit HeadlessRandom(unsigned seed) : engine_(seed) {}
  void rig(int value) { rigged_.push_back(value); }
  std::size_t riggedLeft() const { return rigged_.size(); }
  // Throws RiggedValueError when a rigged value is outside [min, maxExclusive).
  int range(int min, int maxExclusive) override;

 private:
  std::mt19937 engine_;
  std::deque<int> rigged_;
};

}  // namespace quiz
