// The program's flight ring as the crash handler finds it: published by the client world when
// it starts recording, withdrawn when that world ends. Portable.
#pragma once

class CFlightRing;

// ring (may be null) becomes the published one.
void PublishFlightRing(CFlightRing* ring);
// Withdraws ring if it is the published one.
void WithdrawFlightRing(const CFlightRing* ring);
// The published ring, or null. Safe on a crashing thread.
CFlightRing* PublishedFlightRing();
