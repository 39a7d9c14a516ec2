#pragma once

// The NOTES tool's four scopes: 0 PROGRAM and 1 MIX (both the selected slot's notes),
// 2 BANK and 3 ENVIRONMENT. PROGRAM belongs to the program banks (0..2), MIX to the mix
// banks (3 and 4); BANK and ENVIRONMENT are always there.
namespace A6NotesScopes
{
inline constexpr int program = 0;
inline constexpr int mix = 1;
inline constexpr int bank = 2;
inline constexpr int environment = 3;
inline constexpr int count = 4;

// Whether scope `scope` can be chosen while editor bank `selectedBank` is selected.
bool isScopeEnabled (int scope, int selectedBank) noexcept;
// The scope shown for the selected bank: PROGRAM and MIX follow the kind of bank, a
// value outside 0..3 becomes the slot's own scope.
int correctScopeForBank (int scope, int selectedBank) noexcept;
} // namespace A6NotesScopes
