"use strict";
// Every text from the frames goes in with textContent: a club called <script> stays text.
function el(tag, texte, classe) {
  const e = document.createElement(tag);
  if (texte !== undefined && texte !== null) e.textContent = String(texte);
  if (classe) e.className = classe;
  return e;
}
function vider(e) { while (e.firstChild) e.removeChild(e.firstChild); }
function $(id) { return document.getElementById(id); }

const details = {
  2: ["Baguettes", c => c.baguettes],
  3: ["Pylônes", c => c.pylones],
  4: ["Coupes", c => c.coupes],
  5: ["Limbo", c => (c.limboEnVol === undefined ? undefined : c.limboEnVol + " / " + c.limboEnLooping)],
};
let recuA = 0;         // Date.now() minus the data's age when it arrived
let dernier = -1;

// Event 1, the static judging, is judged on the ground.
function sol(s) { return s.epreuve === 1; }

function pilote(c) {
  const td = el("td");
  td.appendChild(el("div", c.nom + " " + c.prenom));
  if (c.club) td.appendChild(el("div", c.club, "club"));
  return td;
}

function afficherSerie(s) {
  const courante = s.series.find(x => x.numero === s.serieCourante + 1);
  $("vueSerie").hidden = !courante;
  if (!courante) return;
  $("titreSerie").textContent = "Épreuve " + s.epreuve + " — " + s.nomEpreuve + " — série " + courante.numero
                                + (sol(s) ? " — juge " + courante.numero : "");
  // The static judging runs against no clock: no chronometer, no flight state.
  $("chrono").hidden = sol(s);
  $("etatChrono").hidden = sol(s);
  $("ecoule").textContent = s.ecoule;
  $("restant").textContent = s.restant;
  let etat = "";
  if (s.enVol) etat = s.pause === 2 ? "Série terminée" : s.pause === 1 ? "Chronomètre en pause"
                     : s.start ? "En vol" : s.decollage ? "Décollage" : "Prêt";
  $("etatChrono").textContent = etat;
  const detail = details[s.epreuve];
  $("colDetail").textContent = detail ? detail[0] : "";
  $("colDetail").hidden = !detail;
  const corps = $("lignesSerie");
  vider(corps);
  courante.competiteurs.forEach((c, i) => {
    const tr = el("tr", null, c.vol ? "" : "sol");
    tr.appendChild(el("td", i + 1));
    tr.appendChild(pilote(c));
    tr.appendChild(el("td", c.orvik, "n numero"));
    tr.appendChild(el("td", c.pts, "n"));
    if (detail) tr.appendChild(el("td", detail[1](c), "n"));
    corps.appendChild(tr);
  });
}

function afficherSeries(s) {
  $("vueSeries").hidden = false;
  $("titreSeries").textContent = "Séries de l'épreuve " + s.epreuve + " — " + s.nomEpreuve;
  const liste = $("listeSeries");
  vider(liste);
  for (const serie of s.series) {
    const bloc = el("div", null, "serie");
    const h = el("h3", "Série " + serie.numero);
    const encours = serie.numero === s.serieCourante + 1;
    // On the ground each series has its judge; in the air it is flown, flying or to fly.
    if (sol(s)) h.appendChild(el("span", "juge " + serie.numero, "badge" + (encours ? " encours" : "")));
    else h.appendChild(el("span", serie.terminee ? "volée" : encours ? "en cours" : "à voler",
                          "badge" + (serie.terminee ? " vole" : encours ? " encours" : "")));
    bloc.appendChild(h);
    const ol = el("ol", null, "liste");
    for (const c of serie.competiteurs) ol.appendChild(el("li", c.nom + " " + c.prenom + " (" + c.orvik + ")"));
    bloc.appendChild(ol);
    liste.appendChild(bloc);
  }
}

function afficherCoupe(c) {
  $("vueCoupe").hidden = false;
  $("titreCoupe").textContent = "Classement général" + (c.lieu ? " — " + c.lieu : "");
  const corps = $("lignesCoupe");
  vider(corps);
  for (const l of c.lignes) {
    const tr = el("tr");
    tr.appendChild(el("td", l.rang));
    tr.appendChild(el("td", l.nom + " " + l.prenom));
    tr.appendChild(el("td", l.orvik, "n"));
    tr.appendChild(el("td", l.pts, "n"));
    corps.appendChild(tr);
  }
}

function afficher(message) {
  const e = message.etat;
  dernier = e.n;
  if (message.ageMs >= 0) recuA = Date.now() - message.ageMs;
  for (const id of ["vueSerie", "vueSeries", "vueCoupe"]) $(id).hidden = true;
  $("message").hidden = e.vue !== "attente";
  $("contenu").className = e.vue;
  if (e.vue === "series" && e.series) { afficherSerie(e.series); afficherSeries(e.series); }
  if (e.vue === "coupe" && e.coupe) afficherCoupe(e.coupe);
  document.body.dataset.numero = String(e.n);
  fraicheur();
}

function fraicheur() {
  const f = $("fraicheur");
  if (!recuA) { f.textContent = "en attente des données…"; return; }
  const s = Math.max(0, Math.floor((Date.now() - recuA) / 1000));
  f.textContent = s < 60 ? "il y a " + s + " s" : "il y a " + Math.floor(s / 60) + " min";
  f.className = s > 10 ? "vieux" : "";
}
setInterval(fraicheur, 1000);

let flux = null;
let relance = null;
function connecter() {
  if (relance) { clearTimeout(relance); relance = null; }
  if (flux) flux.close();
  flux = new EventSource("evenements");
  flux.onmessage = ev => afficher(JSON.parse(ev.data));
  flux.onerror = () => {
    // Refused (too many phones) or the program stopped: the browser gives up on its own, so
    // try again a little later.
    if (flux.readyState === EventSource.CLOSED) {
      $("fraicheur").textContent = "connexion perdue, nouvel essai…";
      relance = setTimeout(connecter, 5000);
    }
  };
}
// A phone that sleeps may have lost its connection without a word: reconnect when it wakes.
document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "visible" && (!flux || flux.readyState !== EventSource.OPEN)) connecter();
});
connecter();
