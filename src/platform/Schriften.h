#pragma once
// Maps the Windows font names the program uses to metric-compatible free fonts,
// so text metrics are the same on every machine and in tests.
void SchriftenErsetzen();
