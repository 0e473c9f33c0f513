#include "modules/realm/Player.h"

namespace {

constexpr int32_t kQueryMap = 2;
constexpr int32_t kQueryPosition = 6;

class CPositionReply final : public IPositionReply {
 public:
  void Release() override { delete this; }
};

}  // namespace

IPositionReply* CPlayer::QueryPosition(int32_t what, int32_t how, POINT* position) {
  if (what != kQueryMap || how != kQueryPosition || position == nullptr) return nullptr;
  *position = m_Position;
  return new CPositionReply;
}
