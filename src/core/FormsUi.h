// The single instance of every window, created once at start in a fixed
// order with the main window first, and never recreated.
#pragma once

#include <vector>

namespace trabol {

// Forward declarations are enough because AllForms only holds pointers; code that calls into a
// window must include that window's own header, as FormsUi.cpp does.
class Form;
class TV75x;
class TRetta2;
class TSkriva;
class TRadera;
class TAboutC;
class TNesta;
class TFyllikup;
class TInformation;
class Tovrigavillkor;
class TRadvillkor;
class TChansvillkor;
class TData;
class TReducinfo;
class TGruppvillkor;
class TReserver;
class TKupongerE;
class TStartlista1;
class TStartlista2;
class TStartlista3;
class TStartlista4;
class TStartlista5;
class TStartlista6;
class TStartlista7;
class TTextfil;
class TATG;
class TReservinfo;
class TtxtInfo;
class TSlump;
class TInforeducering;
class TEgentext;
class TRettningsinfo;
class TEkonomi;
class TInfoChans;
class TKommentar;
class TF11;
class TF77;
class TF22;
class TF33;
class TF44;
class TF55;
class TF66;
class TStartlistor;
class TForm2;
class TReduceraF;
class TProcent;
class TChans;
class TInfoutdelning;
class TInfoStreck;
class TInfoutd;
class TInfoR;
class TA1;
class TA2;
class TA3;
class TA4;
class TA5;
class TA6;
class TA7;
class TInfoVchans;
class TMarkeraflera;
class TATGFilform;
class TRadinsats;
class TJusterakupnr;
class TJusteraV7;
class TABCDlista;
class TGraf1;
class TGraf2;
class TGraf3;
class TGraf4;
class TGraf5;
class TGraf6;
class TGraf7;
class TGrafik;
class TInfoABCD;
class TInfoPieni;
class TReducR;
class TInfoW7;
class TInfoovrigt;
class TATGBrowser;
class TInfoOmHemtning;
class TUtdelningen;
class TInfoLinux;
class TPorukkapeli;

// One pointer per window, 82 in all, each null until CreateAllForms gives it its window. The
// fields are declared in the order the windows are created, so a FormCreate can rely only on its
// own field and those above it.
struct AllForms {
    // Created first; its FormCreate sees every other field still null.
    TV75x* V75x = nullptr;
    TRetta2* Retta2 = nullptr;
    TSkriva* Skriva = nullptr;
    TRadera* Radera = nullptr;
    TAboutC* AboutC = nullptr;
    TNesta* Nesta = nullptr;
    TFyllikup* Fyllikup = nullptr;
    TInformation* Information = nullptr;
    Tovrigavillkor* ovrigavillkor = nullptr;
    TRadvillkor* Radvillkor = nullptr;
    TChansvillkor* Chansvillkor = nullptr;
    TData* Data = nullptr;
    TReducinfo* Reducinfo = nullptr;
    TGruppvillkor* Gruppvillkor = nullptr;
    TReserver* Reserver = nullptr;
    TKupongerE* KupongerE = nullptr;
    // Startlista1 to Startlista7 are created in number order, as are A1 to A7 and Graf1 to Graf7
    // below.
    TStartlista1* Startlista1 = nullptr;
    TStartlista2* Startlista2 = nullptr;
    TStartlista3* Startlista3 = nullptr;
    TStartlista4* Startlista4 = nullptr;
    TStartlista5* Startlista5 = nullptr;
    TStartlista6* Startlista6 = nullptr;
    TStartlista7* Startlista7 = nullptr;
    TTextfil* Textfil = nullptr;
    // Named ATGForm rather than ATG, unlike every other field, whose name is its type's name less
    // the leading T.
    TATG* ATGForm = nullptr;
    TReservinfo* Reservinfo = nullptr;
    TtxtInfo* txtInfo = nullptr;
    TSlump* Slump = nullptr;
    TInforeducering* Inforeducering = nullptr;
    TEgentext* Egentext = nullptr;
    TRettningsinfo* Rettningsinfo = nullptr;
    TEkonomi* Ekonomi = nullptr;
    TInfoChans* InfoChans = nullptr;
    TKommentar* Kommentar = nullptr;
    // F77 is created between F11 and F22, not in number order.
    TF11* F11 = nullptr;
    TF77* F77 = nullptr;
    TF22* F22 = nullptr;
    TF33* F33 = nullptr;
    TF44* F44 = nullptr;
    TF55* F55 = nullptr;
    TF66* F66 = nullptr;
    TStartlistor* Startlistor = nullptr;
    TForm2* Form2 = nullptr;
    TReduceraF* ReduceraF = nullptr;
    TProcent* Procent = nullptr;
    TChans* Chans = nullptr;
    TInfoutdelning* Infoutdelning = nullptr;
    TInfoStreck* InfoStreck = nullptr;
    TInfoutd* Infoutd = nullptr;
    TInfoR* InfoR = nullptr;
    TA1* A1 = nullptr;
    TA2* A2 = nullptr;
    TA3* A3 = nullptr;
    TA4* A4 = nullptr;
    TA5* A5 = nullptr;
    TA6* A6 = nullptr;
    TA7* A7 = nullptr;
    TInfoVchans* InfoVchans = nullptr;
    TMarkeraflera* Markeraflera = nullptr;
    TATGFilform* ATGFilform = nullptr;
    TRadinsats* Radinsats = nullptr;
    TJusterakupnr* Justerakupnr = nullptr;
    TJusteraV7* JusteraV7 = nullptr;
    TABCDlista* ABCDlista = nullptr;
    TGraf1* Graf1 = nullptr;
    TGraf2* Graf2 = nullptr;
    TGraf3* Graf3 = nullptr;
    TGraf4* Graf4 = nullptr;
    TGraf5* Graf5 = nullptr;
    TGraf6* Graf6 = nullptr;
    TGraf7* Graf7 = nullptr;
    TGrafik* Grafik = nullptr;
    TInfoABCD* InfoABCD = nullptr;
    TInfoPieni* InfoPieni = nullptr;
    TReducR* ReducR = nullptr;
    TInfoW7* InfoW7 = nullptr;
    TInfoovrigt* Infoovrigt = nullptr;
    TATGBrowser* ATGBrowser = nullptr;
    TInfoOmHemtning* InfoOmHemtning = nullptr;
    TUtdelningen* Utdelningen = nullptr;
    TInfoLinux* InfoLinux = nullptr;
    // Created last, so no other window's FormCreate can rely on it.
    TPorukkapeli* Porukkapeli = nullptr;
    // Each entry is the same object as one of the fields above; a window is pushed before its
    // FormCreate runs, and CreateAllForms treats a non-empty list as already done.
    std::vector<Form*> all;   // in creation order
};

// Returns the one record, built on first call; every pointer in it is null until CreateAllForms
// has reached that window.
AllForms& Forms();

// Creates the windows in their order: each reference is set before the
// window's FormCreate runs, so creation handlers may reach their own window
// and the ones created before them.  Runs once.
void CreateAllForms();

}  // namespace trabol
