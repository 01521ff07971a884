#pragma once
// A uniform random integer source with an exclusive upper bound.
namespace quiz {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // An integer in [min, maxExclusive); min when the range is empty.
  virtual int range(int min, int maxExclusive) = 0;
};

}  // namespace quiz
