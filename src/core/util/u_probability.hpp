// Weighted random draws. An item of weight 0 is never drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kalvora {

// Something that can be drawn.
class IGailv {
 public:
  virtual ~IGailv() = default;

  // The weight.
  virtual int gailv_Qian() const = 0;
  virtual std::string name() const = 0;
};

namespace U_Probability {

// The draws that fall to one item, both ends included.
struct FromToEnd {
  std::int64_t fromInt = 0;
  std::int64_t endInt = 0;

  std::string ToString() const;
};

// True in `percent` of a hundred cases.
bool GetPrecentGv(int percent);

// If nothing has weight, these give an error line and 0 or null.
int GetIndex(const std::vector<int>& weights);
IGailv* GetByGailvObjS(const std::vector<IGailv*>& items);
// Draws from 0 where GetIndex draws from 1, so the first item with weight has one chance more.
int GetGvLevel(const std::vector<int>& weights);

}  // namespace U_Probability

}  // namespace kalvora
