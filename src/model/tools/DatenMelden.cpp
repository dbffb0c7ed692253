/*
 * Each function calls its hook in DatenHaken only when the data-file layer has set it; an unset
 * hook makes the call do nothing.
 */
#include "model/tools/DatenMelden.h"

void WkzAendern()
{
    if (DatenHaken.WkzGeaendert)
        DatenHaken.WkzGeaendert();
}

void WkzKorAendern()
{
    if (DatenHaken.WkzKorGeaendert)
        DatenHaken.WkzKorGeaendert();
}

void MaschAendern()
{
    if (DatenHaken.MaschGeaendert)
        DatenHaken.MaschGeaendert();
}

void WkzKorSichern()
{
    if (DatenHaken.WkzKorSpeichern)
        DatenHaken.WkzKorSpeichern();
}

void MaschSichern()
{
    if (DatenHaken.MaschSpeichern)
        DatenHaken.MaschSpeichern();
}
