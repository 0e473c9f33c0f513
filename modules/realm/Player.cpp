/*
 * Answers position queries from the followed thing, refreshing the stored position each time, or
 * from the stored position when nothing is followed. The followed thing is not owned and must stay
 * alive until FollowThing replaces it.
 */
#include "modules/realm/Player.h"

#include "sdk/IThing.h"

namespace {

constexpr int32_t kQueryMap = 2;
constexpr int32_t kQueryPosition = 6;

class CPositionReply final : public IPositionReply {
 public:
  // Each answered query allocates a reply, which the caller frees through Release.
  void Release() override { delete this; }
};

}  // namespace

IPositionReply* CPlayer::QueryPosition(int32_t what, int32_t how, POINT* position) {
  if (what != kQueryMap || how != kQueryPosition || position == nullptr) return nullptr;
  if (m_Followed != nullptr) {
    int32_t x = 0;
    int32_t y = 0;
    m_Followed->GetPosition(&x, &y);
    m_Position = POINT{x, y};
  }
  *position = m_Position;
  return new CPositionReply;
}

void CPlayer::FollowThing(IThing* thing) {
  // The last position is saved before the pointer is dropped. A switch to another thing needs no
  // save, as the next query reads the new one.
  if (m_Followed != nullptr && thing == nullptr) {
    int32_t x = 0;
    int32_t y = 0;
    m_Followed->GetPosition(&x, &y);
    m_Position = POINT{x, y};
  }
  m_Followed = thing;
}
