#pragma once
// Pieces the six project checks share.

#include "checks/PruefPanels.h"
#include "common/Meldung.h"
#include "drawing/Grafik.h"
#include "machine/MaschUI.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassGruppe.h"
#include "model/tools/ClassWkz.h"

#include <QString>
#include <memory>

// A check's heading: written just before the check's first entry, once.
class PruefKopf
{
public:
    explicit PruefKopf(QString text) : m_Text(std::move(text)) {}
    void Schreiben()
    {
        if (m_Geschrieben)
            return;
        m_Geschrieben = true;
        FehlerMerken(QString(), QString(), m_Text);
    }
    bool Geschrieben() const { return m_Geschrieben; }

private:
    QString m_Text;
    bool m_Geschrieben = false;
};

inline void FeldMarkieren(PruefFeld feld, int32_t index, bool fehler)
{
    UiRuf(PruefPanels.FeldFarbe, feld, index, fehler ? PruefGelb : FarbeTransp);
}

// The kind of an object's tool; an object without a tool counts as kind 0.
inline int32_t WkzArt(const std::shared_ptr<ClassWkz> &wkz)
{
    return wkz ? wkz->WkzTyp() : 0;
}

// The name of group n; empty for a number outside the list.
inline QString GruppenName(const ClassPrj &prj, int32_t n)
{
    if (n < 0 || n > prj.LastGrp() || !prj.ClsGrp[static_cast<size_t>(n)])
        return QString();
    return prj.ClsGrp[static_cast<size_t>(n)]->GrpName;
}

// The extra that names a path: "G" group " P" path.
inline QString PfadExtra(int32_t grp, int32_t pfad)
{
    return "G" + QString::number(grp) + " P" + QString::number(pfad);
}
