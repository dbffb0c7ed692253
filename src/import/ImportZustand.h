#pragma once
// What one import hands from step to step (properties of the file panel in
// the system; kept here so the readers run without the panel).

#include <QStringList>
#include <memory>

class ClassPfad;

// The import's tool table: per tool description of the file the fitting tool
// numbers, ";"-separated, the first being the one the paths got.
inline QStringList WkzTab;
// The path the reader started last.
inline std::shared_ptr<ClassPfad> CPfad;
