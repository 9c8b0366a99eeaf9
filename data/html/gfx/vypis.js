// Script of the cadastral listings: the subjects (owners, entitled persons) and the marking of
// parcels under the mouse. Every value is written as text, never as markup.

function TextHTML(s) {
  return String(s == null ? "" : s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
}

function Spoj(casti, oddelovac) {
  var vysledek = [];
  for (var i = 0; i < casti.length; i++) if (casti[i]) vysledek.push(casti[i]);
  return vysledek.join(oddelovac);
}

// Name and address of a subject (a row of opsub with upper-case keys); partner = a partner of
// a common property of spouses, written indented below it.
function VypisOPSUB2(o, partner) {
  var jmeno;
  if (o.OPSUB_TYPE == "BSM") {
    jmeno = "SJM " + (o.NAZEV || "");
  } else if (o.OPSUB_TYPE == "OPO" || (!o.PRIJMENI && o.NAZEV)) {
    jmeno = o.NAZEV || "";
  } else {
    jmeno = Spoj([o.TITUL_PRED_JMENEM, o.JMENO, o.PRIJMENI, o.TITUL_ZA_JMENEM], " ");
  }
  var cislo = Spoj([o.CISLO_DOMOVNI, o.CISLO_ORIENTACNI], "/");
  var adresa = Spoj([Spoj([o.NAZEV_ULICE || o.CAST_OBCE, cislo], " "), o.NAZEV_ULICE ? o.CAST_OBCE : "",
                     Spoj([o.PSC, o.MESTSKA_CAST || o.OBEC], " "), o.STAT], ", ");
  var identifikace = o.ICO ? "IČO: " + o.ICO + (o.DOPLNEK_ICO ? "/" + o.DOPLNEK_ICO : "")
                           : (o.RODNE_CISLO ? "RČ: " + o.RODNE_CISLO : "");
  var text = "<span class=\"" + (partner ? "partner" : "subjekt") + "\">";
  text += "<b>" + TextHTML(jmeno || "(neuvedeno)") + "</b>";
  if (adresa) text += ", " + TextHTML(adresa);
  if (identifikace) text += " <span class=\"poznamka\">" + TextHTML(identifikace) + "</span>";
  text += "</span>";
  document.write(text);
}

function OnParcelaMouseOver(prvek, zapnout) {
  prvek.className = zapnout ? "zvyraznena" : "";
}
