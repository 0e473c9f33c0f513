/*
 * Holds one atomic pointer; the release store and acquire load let a reader see the ring as it was
 * when published.
 */
#include "world/recorder/PublishedFlightRing.h"

#include <atomic>

namespace {

std::atomic<CFlightRing*> g_Published{nullptr};

}  // namespace

void PublishFlightRing(CFlightRing* ring) { g_Published.store(ring, std::memory_order_release); }

// The exchange leaves a different published ring in place.
void WithdrawFlightRing(const CFlightRing* ring) {
  CFlightRing* expected = const_cast<CFlightRing*>(ring);
  g_Published.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
}

CFlightRing* PublishedFlightRing() { return g_Published.load(std::memory_order_acquire); }
