/*
 * Builds the program's windows: Forms() holds the one AllForms record, and CreateAllForms fills
 * its pointers by calling Create once per window in a fixed order. Create allocates the window,
 * sets the caller's field, appends it to the all list and only then runs its FormCreate, so every
 * creation handler sees itself and all earlier windows but finds later fields still null. A
 * non-empty list marks the work as done, which makes a second call return at once.
 */
#include "core/FormsUi.h"

#include "core/TV75x.h"
#include "grading/TRetta2.h"
#include "output/TSkriva.h"
#include "core/TRadera.h"
#include "core/TAboutC.h"
#include "grading/TNesta.h"
#include "output/TFyllikup.h"
#include "core/TInformation.h"
#include "conditions/Tovrigavillkor.h"
#include "conditions/TRadvillkor.h"
#include "conditions/TChansvillkor.h"
#include "startlists/TData.h"
#include "reduction/TReducinfo.h"
#include "conditions/TGruppvillkor.h"
#include "grading/TReserver.h"
#include "output/TKupongerE.h"
#include "views/TStartlista1.h"
#include "views/TStartlista2.h"
#include "views/TStartlista3.h"
#include "views/TStartlista4.h"
#include "views/TStartlista5.h"
#include "views/TStartlista6.h"
#include "views/TStartlista7.h"
#include "output/TTextfil.h"
#include "startlists/TATG.h"
#include "grading/TReservinfo.h"
#include "output/TtxtInfo.h"
#include "reduction/TSlump.h"
#include "reduction/TInforeducering.h"
#include "output/TEgentext.h"
#include "grading/TRettningsinfo.h"
#include "grading/TEkonomi.h"
#include "conditions/TInfoChans.h"
#include "output/TKommentar.h"
#include "startlists/TF11.h"
#include "startlists/TF77.h"
#include "startlists/TF22.h"
#include "startlists/TF33.h"
#include "startlists/TF44.h"
#include "startlists/TF55.h"
#include "startlists/TF66.h"
#include "startlists/TStartlistor.h"
#include "startlists/TForm2.h"
#include "reduction/TReduceraF.h"
#include "reduction/TProcent.h"
#include "reduction/TChans.h"
#include "conditions/TInfoutdelning.h"
#include "reduction/TInfoStreck.h"
#include "conditions/TInfoutd.h"
#include "core/TInfoR.h"
#include "views/TA1.h"
#include "views/TA2.h"
#include "views/TA3.h"
#include "views/TA4.h"
#include "views/TA5.h"
#include "views/TA6.h"
#include "views/TA7.h"
#include "reduction/TInfoVchans.h"
#include "startlists/TMarkeraflera.h"
#include "output/TATGFilform.h"
#include "output/TRadinsats.h"
#include "output/TJusterakupnr.h"
#include "output/TJusteraV7.h"
#include "conditions/TABCDlista.h"
#include "views/TGraf1.h"
#include "views/TGraf2.h"
#include "views/TGraf3.h"
#include "views/TGraf4.h"
#include "views/TGraf5.h"
#include "views/TGraf6.h"
#include "views/TGraf7.h"
#include "views/TGrafik.h"
#include "conditions/TInfoABCD.h"
#include "reduction/TInfoPieni.h"
#include "reduction/TReducR.h"
#include "core/TInfoW7.h"
#include "conditions/TInfoovrigt.h"
#include "startlists/TATGBrowser.h"
#include "startlists/TInfoOmHemtning.h"
#include "reduction/TUtdelningen.h"
#include "startlists/TInfoLinux.h"
#include "output/TPorukkapeli.h"

namespace trabol {

// A function-local static, so the record is built on first use whatever the order of static
// initialisation; its pointers stay null until CreateAllForms runs.
AllForms& Forms() {
    static AllForms forms;
    return forms;
}

namespace {
// T must be default-constructible, have FormCreate and convert to Form*. The field is set and the
// window listed before FormCreate, so a handler that calls Forms() or CreateAllForms finds itself
// already there.
template <typename T>
void Create(T*& reference) {
    reference = new T();
    Forms().all.push_back(reference);
    reference->FormCreate();
}
}  // namespace

void CreateAllForms() {
    AllForms& f = Forms();
    // Run-once guard: after the first Create the list is non-empty, so a later call, or one made
    // from inside a FormCreate, returns without creating a second set.
    if (!f.all.empty()) return;
    // The main window comes first so every later creation handler can reach it; reordering these
    // calls changes which fields are still null in each FormCreate.
    Create(f.V75x);
    Create(f.Retta2);
    Create(f.Skriva);
    Create(f.Radera);
    Create(f.AboutC);
    Create(f.Nesta);
    Create(f.Fyllikup);
    Create(f.Information);
    Create(f.ovrigavillkor);
    Create(f.Radvillkor);
    Create(f.Chansvillkor);
    Create(f.Data);
    Create(f.Reducinfo);
    Create(f.Gruppvillkor);
    Create(f.Reserver);
    Create(f.KupongerE);
    Create(f.Startlista1);
    Create(f.Startlista2);
    Create(f.Startlista3);
    Create(f.Startlista4);
    Create(f.Startlista5);
    Create(f.Startlista6);
    Create(f.Startlista7);
    Create(f.Textfil);
    // The field is ATGForm while its type is TATG.
    Create(f.ATGForm);
    Create(f.Reservinfo);
    Create(f.txtInfo);
    Create(f.Slump);
    Create(f.Inforeducering);
    Create(f.Egentext);
    Create(f.Rettningsinfo);
    Create(f.Ekonomi);
    Create(f.InfoChans);
    Create(f.Kommentar);
    Create(f.F11);
    Create(f.F77);
    Create(f.F22);
    Create(f.F33);
    Create(f.F44);
    Create(f.F55);
    Create(f.F66);
    Create(f.Startlistor);
    Create(f.Form2);
    Create(f.ReduceraF);
    Create(f.Procent);
    Create(f.Chans);
    Create(f.Infoutdelning);
    Create(f.InfoStreck);
    Create(f.Infoutd);
    Create(f.InfoR);
    Create(f.A1);
    Create(f.A2);
    Create(f.A3);
    Create(f.A4);
    Create(f.A5);
    Create(f.A6);
    Create(f.A7);
    Create(f.InfoVchans);
    Create(f.Markeraflera);
    Create(f.ATGFilform);
    Create(f.Radinsats);
    Create(f.Justerakupnr);
    Create(f.JusteraV7);
    Create(f.ABCDlista);
    Create(f.Graf1);
    Create(f.Graf2);
    Create(f.Graf3);
    Create(f.Graf4);
    Create(f.Graf5);
    Create(f.Graf6);
    Create(f.Graf7);
    Create(f.Grafik);
    Create(f.InfoABCD);
    Create(f.InfoPieni);
    Create(f.ReducR);
    Create(f.InfoW7);
    Create(f.Infoovrigt);
    Create(f.ATGBrowser);
    Create(f.InfoOmHemtning);
    Create(f.Utdelningen);
    Create(f.InfoLinux);
    // Last of 82 calls, one per AllForms pointer; during this FormCreate every other field is
    // already set.
    Create(f.Porukkapeli);
}

}  // namespace trabol
