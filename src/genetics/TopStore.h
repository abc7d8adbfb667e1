#pragma once
// The top-offspring store (A_____A::TopKids, entries 0..TopKidsCount − 1 in the order
// they were added) and the replacement of the user bank by the kids bank.

#include "protocol/Vost_Prog.h"

#include <QString>

#include <cstdint>

namespace KdTop {
inline constexpr std::int64_t Capacity = 20001;

// Appends a copy of a preset image. False, and nothing stored, for anything that is not a
// whole preset image or when the store is full.
bool add(const Vost_Prog &preset);
bool full();
void clear();

// Copies every kid that is a preset image into its user-bank slot (kid k into slot k).
// Returns the number of slots left unchanged because their kid held no preset.
int replaceUserBankWithKids();
inline const QString NoticeSlotsKept = QStringLiteral("%1 slot(s) kept: their kids hold no preset.");
} // namespace KdTop
