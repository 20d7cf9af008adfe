// Rows more than one theme is built from, by name.
#pragma once

#include "play/theme/theme.hpp"

// The net's 19 fish, in the back of the net's pixels: every theme's.
inline constexpr NetFishRow kNetRows[kNetFish] = {
    {{85, 45}, -80, 0.7f},  {{120, 42}, 95, 0.6f},  {{80, 45}, -130, 0.6f}, {{140, 75}, 170, 0.6f},
    {{55, 75}, -70, 0.6f},  {{155, 85}, 10, 0.6f},  {{105, 95}, 0, 0.6f},   {{75, 110}, 0, 0.6f},
    {{45, 110}, 0, 0.6f},   {{75, 120}, -40, 0.6f}, {{95, 110}, -20, 0.6f}, {{125, 110}, 60, 0.6f},
    {{155, 110}, 60, 0.6f}, {{85, 100}, 0, 0.6f},   {{105, 110}, 0, 0.6f},  {{135, 120}, 0, 0.6f},
    {{65, 120}, -50, 0.6f}, {{85, 130}, 0, 0.6f},   {{105, 120}, 30, 0.6f},
};

// The rod's grips as themes 1 and 2 hold it.
inline constexpr GripRow kCentredGrips[] = {
    // grip  in the rod   anchor hand 1    anchor hand 2    probe hand 1  probe hand 2
    {1, {270, 110}, {{0.9f, 0.7f}, {0.95f, 0.65f}}, {{40, 340}, {0, 350}}},
    {4, {190, 95}, {{0.65f, 0.62f}, {0.65f, 0.62f}}, {{100, 355}, {-80, 355}}},
    {2, {120, 70}, {{0.4f, 0.5f}, {0.4f, 0.45f}}, {{175, 370}, {-150, 375}}},
    {3, {40, 35}, {{0.125f, 0.2f}, {0.125f, 0.2f}}, {{270, 420}, {-230, 415}}},
};
// The grip whose anchor a grab beside every grip takes, with kCentredGrips.
inline constexpr int kCentredDefaultGrip = 2;

// The rod of themes 1 and 2: under the finger, a hooked fish drops only over the net.
inline constexpr RodSetup kRodUnderFinger = {.at = {{85, 850}, {565, 790}},
                                             .anchor = {0.1f, 0.3f},
                                             .probeAt = {{280, 400}, {-240, 400}},
                                             .lineSwing = {{-8, 10}, {8, -10}},
                                             .probeSwing = {{-4.8f, 6.8f}, {-2.5f, 8}},
                                             .dragShift = 0,
                                             .missKeepsGrip = false,
                                             .releaseDelivery = -1};

// Arrival events that concern the arriving seat alone.
inline constexpr ArrivalEvent kRaise3[] = {{Does::ZOrder, 3, Whose::Arriving}};
inline constexpr ArrivalEvent kLower2[] = {{Does::ZOrder, 2, Whose::Arriving}};
inline constexpr ArrivalEvent kUnder1[] = {{Does::ZOrder, 1, Whose::Arriving}};
