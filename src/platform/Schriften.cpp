#include "platform/Schriften.h"

#include <QFont>

void SchriftenErsetzen()
{
    QFont::insertSubstitution("Arial", "Liberation Sans");
    // Nearest free font in advance width (0.546 em against 0.550 em), so the
    // fixed-pitch texts fit the boxes made for them.
    QFont::insertSubstitution("Consolas", "Anonymous Pro");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}
