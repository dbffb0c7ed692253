#pragma once
// Small projects for the milling run's tests: paths with move lists of given
// lengths, texts with stroke paths, copies and the job's tool ranges.

#include "machine/ClassFrsCode.h"
#include "machine/run/Container_Fraesen.h"
#include "model/ClassPfad.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "model/text/ClassText.h"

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
