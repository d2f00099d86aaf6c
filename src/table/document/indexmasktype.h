#pragma once

// Which positions a row or column read or comparison looks at; "listed" is the index list
// passed along with it. The document turns AllButHidden into AllButListed with its hidden list
// before a storage sees it.
enum class IndexMaskType : int { OnlyListed = 0, AllButListed = 1, All = 2, AllButHidden = 3 };

// Masks arrive as ints through queued signals; anything else must not reach a comparison,
// where an empty choice of cells would make every line equal to every other.
constexpr bool isIndexMaskType(int mask)
{
    return mask >= int(IndexMaskType::OnlyListed) && mask <= int(IndexMaskType::AllButHidden);
}
