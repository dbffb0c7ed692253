#pragma once
// The engraving order of a project's texts: the texts of one tool stand
// together, the tools in the order of their first text, and inside a tool the
// texts keep their order. Objects are moved, never replaced, so the current
// text stays current.

#include <cstdint>
#include <memory>
#include <vector>

class ClassText;

// Groups the texts by tool and numbers them by index (only when there is more
// than one tool). Returns the tools in engraving order, one per group.
std::vector<int32_t> TextSortieren(std::vector<std::shared_ptr<ClassText>> &texte);

// The arrows of the tool list: the first text of tool spaeter goes in front of
// the first text of tool frueher, so the next sort swaps the two groups.
// False, and nothing moved, when either tool has no text or spaeter's first
// text does not stand behind frueher's.
bool TextGruppeVorziehen(std::vector<std::shared_ptr<ClassText>> &texte, int32_t frueher, int32_t spaeter);
