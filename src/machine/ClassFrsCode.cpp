#include "machine/ClassFrsCode.h"

#include "common/Meldung.h"
#include "common/Protokoll.h"
#include "common/Zahl.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "platform/SerialLink.h"

#include <QDebug>

void ClassFrsCode::Init()
{
    FrsDat.clear();
    PosIdx = 0;
    LetztPos = PosGCodeStruct{KeinWert, KeinWert, KeinWert, -1};
}

void ClassFrsCode::SetPos(int32_t x, int32_t y, int32_t z, int32_t code)
{
    LetztPos = PosGCodeStruct{x, y, z, static_cast<int16_t>(code)};
    FrsDat.push_back(LetztPos);
}

bool ClassFrsCode::PosPrjToMasch(PosGCodeStruct &e) const
{
    if (!FrsNutzen || !AktPrj)
        return false;
    int32_t x = 0;
    int32_t y = 0;
    FrsNutzen->PosPrjToMasch(e.X, e.Y, x, y);
    e.X = AddWrap(x, AktPrj->MatPos[0]);
    e.Y = AddWrap(y, AktPrj->MatPos[1]);
    return true;
}

int32_t ClassFrsCode::DrvPos()
{
    if (LastFrsDat() < PosIdx || PosIdx < 0)
        return 0;
    PosGCodeStruct e = FrsDat[static_cast<size_t>(PosIdx)];
    ++PosIdx;

    // Laser lines carry no coordinates; they go out as they are, through the
    // driver so their acknowledgements stay matched to their lines.
    if (e.Code == 3 || e.Code == 2) {
        if (!Drv || !Drv->SendenOhneWarten(e.Code == 3 ? ">E" : ">A"))
            return -1;
        return 1;
    }

    // A plane position converts only as a pair; one axis alone has no place on the machine.
    if ((e.X == KeinWert) != (e.Y == KeinWert)) {
        ProtokollZeile("FrsCode XY unvollstaendig");
        return -1;
    }
    if (e.X != KeinWert) {
        if (!PosPrjToMasch(e)) {
            ProtokollZeile("FrsCode ohne Nutzen");
            return -1;
        }
        if (FrsWkz && FrsWkz->CMot) {
            e.X = AddWrap(e.X, FrsWkz->CMot->Offset[0]);
            e.Y = AddWrap(e.Y, FrsWkz->CMot->Offset[1]);
        }
    }
    if (e.Z != KeinWert) {
        if (!AktMasch)
            return -1;
        if (AktMasch->RefPosEcke[2] == 0)
            e.Z = AddWrap(e.Z, ZKorrektur);
        else
            e.Z = SubWrap(SubWrap(AktMasch->VerfahrWeg(2), ZKorrektur), e.Z);
    }

    // A job started while the machine still stands at a fixed position (tool
    // change, measuring) would plunge from there.
    if (e.Code != 0 && e.Z != KeinWert && e.Z != 0 && AnFesterPos) {
        VerbindungStatus(false);
        MeldungAnzeigen("UUUps ! Zu früh gestartet !", "Störung !", 1);
        return -1;
    }
    if (!Drv)
        return -1;
    return Drv->Pos(e.X, e.Y, e.Z, e.Code, true) ? 1 : -1;
}

QStringList ClassFrsCode::DebZeilen() const
{
    QStringList r;
    const int32_t bis = std::min(LastFrsDat(), 100);
    for (int32_t i = 0; i <= bis; ++i) {
        const PosGCodeStruct &e = FrsDat[static_cast<size_t>(i)];
        if (e.X == KeinWert || e.Y == KeinWert)
            r << QStringLiteral("FC Z  %1 %2").arg(i).arg(e.Z);
        else
            r << QStringLiteral("FC XY %1 %2 %3 %4").arg(i).arg(e.X).arg(e.Y).arg(e.Z);
    }
    return r;
}

void ClassFrsCode::DebAnzeigen() const
{
    for (const QString &z : DebZeilen())
        qDebug().noquote() << z;
}
