// Decides which new fruits carry a fragment of the prize exchange: the first after eight fruits,
// later ones after a pause and a random number of fruits, and never many at once. While the
// exchange is closed, none does.
#pragma once

#include "board/fruits/fruit.hpp"

namespace kalvora {

class SpecialFruitManager final : public Object {
 public:
  void Init();

  // To be asked once for every new fruit.
  FruitSpecialType GetSpecialType(bool isMergeResult);

  // New fruits since the last fragment.
  int M_interNum() const { return m_interNum; }
  void SetM_interNum(int count) { m_interNum = count; }

  // How many fragment fruits are on the board.
  int M_senceNum() const { return m_senceNum; }
  // One of them has been merged: the player may collect its fragment.
  void DecreaseSenceNum();
  // One of them has left without a merge, which makes room for the next.
  void ForgetFragment() { --m_senceNum; }

 private:
  bool IsFragmentDue();
  bool HasRoomAfterEnoughFruits() const;
  void AddSenceNum();
  void SpecialFruitInter();

  int m_interNum = 0;
  int m_senceNum = 0;
  bool m_interTime = false;  // The pause after the last fragment is over.
};

}  // namespace kalvora
