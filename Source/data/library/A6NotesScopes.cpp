/*
 * Both functions ask A6Library::isMixBank which slot scope fits the selected bank;
 * correctScopeForBank swaps that pair and lets bank and environment through unchanged.
 */
#include "data/library/A6NotesScopes.h"

#include "data/library/A6Library.h"

namespace A6NotesScopes
{
bool isScopeEnabled (int scope, int selectedBank) noexcept
{
    switch (scope)
    {
        case program:
            return ! A6Library::isMixBank (selectedBank);
        case mix:
            return A6Library::isMixBank (selectedBank);
        case bank:
        case environment:
            return true;
        default:
            return false;
    }
}

int correctScopeForBank (int scope, int selectedBank) noexcept
{
    const auto mixBank = A6Library::isMixBank (selectedBank);
    if (scope == program && mixBank)
        return mix;
    if (scope == mix && ! mixBank)
        return program;
    // A stale or unknown value falls back by bank: scope 7 becomes 1 on a mix bank, 0 elsewhere.
    if (scope < 0 || scope >= count)
        return mixBank ? mix : program;
    return scope;
}
} // namespace A6NotesScopes
