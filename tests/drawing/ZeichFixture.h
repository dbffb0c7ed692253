#pragma once
// The drawing panel alone on a 400 x 300 canvas, its view showing 0.1 mm per
// pixel with project (0, 25000) at the top-left pixel: pixel (x / 100,
// (25000 - y) / 100) for a point in µm. The sheet is 40 x 25 mm, tool 1 a
// cutter of radius 1 mm, tool 2 a second cutter. Gestures are Qt events sent
// to the canvas; Escape, Ctrl and Shift are held through the keyboard state.

#include "common/ClassCanvas.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/ZeichPanels.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"
#include "platform/Tastatur.h"
#include "storage/Geaendert.h"
#include "support/PrintTo.h"
#include "support/RadDrehen.h"
#include "support/TestGeometrie.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class ZeichTest : public ::testing::Test
{
protected:
    std::unique_ptr<Container_Zeich> panel;
    ClassZeich zeich;

    void SetUp() override
    {
        TastaturFilterInstallieren();
        ClassWkz &w1 = *WkzListe[1];
        w1.WkzTyp(1);
        w1.Radius = 1000;
        ClassWkz &w2 = *WkzListe[2];
        w2.WkzTyp(1);
        w2.Radius = 500;
        AktPrj = std::make_shared<ClassPrj>();
        AktPrj->GroesseX(40000);
        AktPrj->GroesseY(25000);
        AktPrj->GesMat = {40000, 25000};
        AktPrj->NullpMatNutz = 1;
        AktGrp = AktPrj->ClsGrp.front();
        AktPfad = std::make_shared<ClassPfad>();
        AktText = std::make_shared<ClassText>();
        panel = std::make_unique<Container_Zeich>();
        panel->resize(400, 300);
        Canv()->setGeometry(0, 0, 400, 300);
        ContZeich = panel.get();
        CanvZeichRef = Canv();
        zeich.Canvas = Canv();
        ZeichBearb = &zeich;
        AktZeich = &zeich;
        Ansicht();
    }
    void TearDown() override
    {
        AktZeich = nullptr;
        ZeichBearb = nullptr;
        Gr = nullptr;
    }

    ClassCanvas *Canv() { return panel->CanvZeich(); }
    // The view back to the fixture's mapping, redrawn.
    void Ansicht()
    {
        zeich.CDimFenster.Links = 0;
        zeich.CDimFenster.Rechts = 40000;
        zeich.CDimFenster.Unten = 0;
        zeich.CDimFenster.Oben = 20000;
        ZeichnungAktualisieren();
    }

    static QPoint Pix(int32_t x, int32_t y) { return {x / 100, (25000 - y) / 100}; }

    void Senden(QEvent::Type typ, QPoint p, Qt::MouseButton taste, Qt::MouseButtons tasten)
    {
        QMouseEvent e(typ, QPointF(p), Canv()->mapToGlobal(QPointF(p)), taste, tasten, Qt::NoModifier);
        QCoreApplication::sendEvent(Canv(), &e);
    }
    void BewegenPix(QPoint p) { Senden(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void DrueckenPix(QPoint p, Qt::MouseButton t = Qt::LeftButton) { Senden(QEvent::MouseButtonPress, p, t, t); }
    void ZiehenPix(QPoint p, Qt::MouseButton t = Qt::LeftButton) { Senden(QEvent::MouseMove, p, Qt::NoButton, t); }
    void LoslassenPix(QPoint p, Qt::MouseButton t = Qt::LeftButton)
    {
        Senden(QEvent::MouseButtonRelease, p, t, Qt::NoButton);
    }
    // In µm.
    void Bewegen(int32_t x, int32_t y) { BewegenPix(Pix(x, y)); }
    void Druecken(int32_t x, int32_t y) { DrueckenPix(Pix(x, y)); }
    void Ziehen(int32_t x, int32_t y) { ZiehenPix(Pix(x, y)); }
    void Loslassen(int32_t x, int32_t y) { LoslassenPix(Pix(x, y)); }
    // Hover, press and release at one point.
    void Klick(int32_t x, int32_t y)
    {
        Bewegen(x, y);
        Druecken(x, y);
        Loslassen(x, y);
    }
    // Hover at the start, press, drag in two steps, release at the end.
    void ZiehenVonNach(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        Bewegen(x1, y1);
        Druecken(x1, y1);
        Ziehen((x1 + x2) / 2, (y1 + y2) / 2);
        Ziehen(x2, y2);
        Loslassen(x2, y2);
    }
    // winkel: Qt's angles (RadWeg, RadHin, RadSeitlich).
    void Rad(QPoint p, QPoint winkel) { RadDrehen(Canv(), p, winkel); }
    void Betreten()
    {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), Canv()->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(Canv(), &e);
    }
    void Verlassen()
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(Canv(), &e);
    }
    // Escape held at one poll of the timer, then let go.
    void Escape()
    {
        TasteSetzen(TasteEsc, true);
        panel->TimerESC_Action();
        TasteSetzen(TasteEsc, false);
    }
    // The overlay the canvas paints now, on white.
    QImage Overlay()
    {
        auto bild = NeuesBild(400, 300);
        bild->fill(Qt::white);
        {
            Grafik g(bild);
            panel->CanvZeich_Paint(g);
        }
        return *bild;
    }
    static int32_t Schwarz(const QImage &bild)
    {
        int32_t n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += bild.pixel(x, y) == qRgb(0, 0, 0);
        return n;
    }

    std::shared_ptr<ClassPfad> Pfad(std::vector<PosStruct> punkte, int32_t wkz = 1, int32_t grp = 0, int32_t spf = 0)
    {
        auto p = AktPrj->AddPfad();
        p->GrpNr = grp;
        p->WkzNr(wkz);
        p->IstSpezFkt = spf;
        p->CVec = VecListe(punkte);
        p->Init();
        p->BerechneFrsBahn();
        if (auto g = AktPrj->ClsGrp[static_cast<size_t>(grp)])
            g->MinMaxErmitteln();
        AktPrj->MinMaxErmitteln();
        return p;
    }
    static std::vector<PosStruct> Punkte(const ClassPfad &p)
    {
        std::vector<PosStruct> v;
        for (const auto &q : p.CVec)
            v.push_back({q->X, q->Y});
        return v;
    }
    std::shared_ptr<ClassGruppe> Gruppe(int32_t spf = 0)
    {
        auto g = AktPrj->AddGruppe();
        g->IstSpezFkt = spf;
        return g;
    }
};
