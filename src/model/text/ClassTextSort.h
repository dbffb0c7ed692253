#pragma once
// The texts of one tool, as the text panels gather them when they sort the
// project's texts by tool.

#include <cstdint>
#include <memory>
#include <vector>

class ClassText;

class ClassTextSort
{
public:
    int32_t WkzNr = 0;
    std::vector<std::shared_ptr<ClassText>> ClsText; // in the order the sort took them
};
