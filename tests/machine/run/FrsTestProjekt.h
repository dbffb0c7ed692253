#pragma once
// Small projects for the milling run's tests: paths with move lists of given
// lengths, texts with stroke paths, copies and the job's tool ranges.

#include "machine/ClassFrsCode.h"
#include "machine/MaschZustand.h"
#include "machine/run/Container_Fraesen.h"
#include "model/ClassPfad.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"
#include "support/TestMaschine.h"

#include <memory>

// n entries on a line, 1 mm apart in X.
inline void ListeFuellen(ClassFrsCode &liste, int n, int32_t z = -1000)
{
    for (int i = 0; i < n; ++i)
        liste.SetPos(1000 * (i + 1), 2000, z, 0);
}

// A path of the current project with tool wkz and move lists of the given lengths.
inline std::shared_ptr<ClassPfad> PfadAnhaengen(int32_t wkz, int tasche, int schrupp, int schlicht)
{
    auto p = std::make_shared<ClassPfad>();
    p->WkzNr(wkz);
    p->PfadNr = AktPrj->LastPfad() + 1;
    ListeFuellen(*p->ClsFrsBahnTasche, tasche);
    ListeFuellen(*p->ClsFrsBahnSchrupp, schrupp);
    ListeFuellen(*p->ClsFrsBahnSchlicht, schlicht);
    AktPrj->ClsPfad.push_back(p);
    return p;
}

// A text of the current project whose stroke paths have finishing lists of the given lengths.
inline std::shared_ptr<ClassText> TextAnhaengen(int32_t wkz, std::initializer_list<int> striche)
{
    auto t = std::make_shared<ClassText>();
    t->WkzNr(wkz);
    for (int n : striche) {
        auto s = std::make_shared<ClassPfad>();
        s->WkzNr(wkz);
        s->IstSpezFkt = 4;
        ListeFuellen(*s->ClsFrsBahnSchlicht, n);
        t->ClsPfad.push_back(s);
    }
    t->TextNr(AktPrj->LastText() + 1);
    AktPrj->ClsText.push_back(t);
    return t;
}

inline std::shared_ptr<ClassWkzBereich> Bereich(int32_t wkz, int32_t von, int32_t bis, bool text = false)
{
    auto b = std::make_shared<ClassWkzBereich>();
    b->WkzNr = wkz;
    b->Von = von;
    b->Bis = bis;
    b->IstText = text;
    return b;
}

// The project's copies: n in all (a new project has one).
inline void KopienSetzen(int n)
{
    AktPrj->ClsNutz.clear();
    for (int i = 0; i < n; ++i)
        AktPrj->ClsNutz.push_back(std::make_shared<ClassNutzen>());
}

// A cutter at half speed, coolant 1, 40 mm long, feeding 20 mm/s.
inline void FraeserEinrichten(ClassWkz &w)
{
    w.WkzTyp(1);
    w.DrehzUpm = 12000;
    w.Kuehlmittel = 1;
    w.mKorrektur = 40000;
    w.VorschXY = 20000;
    w.VorschZProz = 50;
}

// The machine and tool of the whole-run tests and the bench: the test machine
// with a 5 mm retract, a spindle of 24,000 1/min and the tool change at
// (300, 20) mm; tool 3 a cutter at half speed, coolant 1, 40 mm long, feeding
// 20 mm/s, already in the spindle.
inline void FrsMaschineUndWerkzeug()
{
    AktMasch = TestMaschine();
    ClassMaschine &m = *AktMasch;
    m.CMotFrs->DrehzMaxUpm = 24000;
    m.WkzRueckzug = 5000;
    m.WkzWechselPos = {300000, 20000};
    m.ParkPos = {10000, 390000};
    ZSicher = m.ZSicherWert();
    FraeserEinrichten(*WkzListe[3]);
    LetztesWkz = 3;
}
