#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: valid frames, answers and files, each wrapped in
the target's input layout (tests/fuzz/*.cpp). Run again after changing a layout:
    python3 tests/fuzz/graines.py"""
import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))


def ecrire(cible, nom, octets):
    dossier = os.path.join(ICI, "corpus", cible)
    os.makedirs(dossier, exist_ok=True)
    with open(os.path.join(dossier, nom), "wb") as f:
        f.write(octets)


# ---- UDP: scene byte, series byte, then datagrams with a two-byte length --------------------
def scene(epreuve, series=4, serie=0, aucune_serie=False, terminee=False, sans_mdp=False):
    nombres = {0: 0, 1: 1, 4: 2, 12: 3}
    choix = ((epreuve + 1) & 7) | (8 if aucune_serie else 0) | (16 if terminee else 0) \
        | (32 if sans_mdp else 0) | (nombres[series] << 6)
    return bytes([choix, serie])


def datagrammes(*textes):
    sortie = b""
    for t in textes:
        b = t if isinstance(t, bytes) else t.encode("utf-8")
        sortie += struct.pack("<H", len(b)) + b
    return sortie


def notation(juge, entrees, fin=True):
    champs = ["<NOTATION_%d>" % juge]
    for orvik, total, criteres in entrees:
        champs += [str(orvik), "Nom", "Prénom", str(total)] + [str(c) for c in criteres]
    if fin:
        champs.append("</NOTATION>")
    return ";".join(champs) + ";"


def graines_udp():
    c = "fuzz_interpreteur_udp"
    ecrire(c, "acquittement", scene(0) + datagrammes("ACQ_3", "ACQ_3", "ACQ_12"))
    ecrire(c, "notation_serie_2", scene(0, serie=2) + datagrammes(
        notation(2, [(21, 57, range(1, 12)), (17, 40, [5] * 11)])))
    ecrire(c, "notation_sans_fin", scene(0) + datagrammes(notation(0, [(1, 9, [1] * 11)], fin=False)))
    ecrire(c, "notation_absente", scene(0) + datagrammes(notation(40, [(1, 9, [1] * 11)])))
    ecrire(c, "notation_terminee", scene(0, terminee=True) + datagrammes(notation(1, [(11, 9, [1] * 11)])))
    ecrire(c, "notation_grands_nombres", scene(0, series=12) + datagrammes(
        notation(11, [(111, 99999999999, [2147483648] * 11)]), notation(-1, [(1, -5, [-1] * 11)])))
    ecrire(c, "chrono_mdp", scene(2) + datagrammes("<CHRONO_START_8062>", "<CHRONO_STOP_8062>",
                                                   "<CHRONO_RESET_8062>", "<CHRONO_START_autre>"))
    ecrire(c, "chrono_sans_mdp", scene(3, sans_mdp=True) + datagrammes("<CHRONO_START_>", "<CHRONO_RESET_>>"))
    ecrire(c, "hors_serie", scene(1, aucune_serie=True) + datagrammes("ACQ_1", "<CHRONO_START_8062>"))
    ecrire(c, "nul_et_utf8", scene(0) + datagrammes(b"ACQ_2\x00\xff\xfe", b"<NOTATION_1>;\xc3\xa9\x00;</NOTATION>;"))
    ecrire(c, "gros_datagramme", scene(0) + datagrammes(b"<NOTATION_0>;" + b"1;" * 6000 + b"</NOTATION>;"))


# ---- Modbus: scene byte, typed instruction, then pieces with a one-byte length --------------
def crc(octets):
    v = 0xFFFF
    for b in octets:
        v ^= b
        for _ in range(8):
            v = (v >> 1) ^ 0xA001 if v & 1 else v >> 1
    return bytes([v & 0xFF, v >> 8])


def avec_crc(octets):
    return octets + crc(octets)


def lecture(adresse, orvik, deco, pts, tg, loop):
    regs = [0x0102, adresse, orvik, deco, pts, tg, loop]
    corps = bytes([adresse, 0x03, 0x0E]) + b"".join(struct.pack(">H", r) for r in regs)
    return avec_crc(corps)


def morceaux(flux, tailles):
    sortie, i, k = b"", 0, 0
    while i < len(flux):
        n = tailles[k % len(tailles)]
        sortie += bytes([min(n, len(flux) - i)]) + flux[i:i + n]
        i += n
        k += 1
    return sortie


def modbus(choix, instruction, flux, tailles):
    ins = instruction.encode("latin-1")
    return bytes([choix]) + bytes([len(ins)]) + ins + morceaux(flux, tailles)


def graines_modbus():
    c = "fuzz_reassemblage_modbus"
    echo = avec_crc(bytes([0x01, 0x10, 0x00, 0x02, 0x00, 0x01]))
    exception = avec_crc(bytes([0x02, 0x83, 0x02]))
    r1 = lecture(1, 3, 1, 12, 2, 0)
    r2 = lecture(2, 7, 0, 4, 0, 3)
    ecrire(c, "lecture_8_puis_11", modbus(1, "0103000007", r1, [8, 11]))
    ecrire(c, "lectures_et_echo_octet_par_octet", modbus(2, "010300000007", echo + r1 + r2, [1]))
    ecrire(c, "deux_lectures_ensemble", modbus(3, "", r1 + r2, [38]))
    ecrire(c, "crc_faux_puis_lecture", modbus(0, "00100001000102BC01", r1[:-1] + b"\x00" + r2, [19, 19]))
    ecrire(c, "exception", modbus(0, "0210000200010203E7", exception + r2, [5, 19]))
    ecrire(c, "bruit", modbus(4, "zz1g", bytes(range(256)) * 3 + r1, [200, 7, 255]))
    ecrire(c, "serie_terminee_coefficients", modbus(12, "0A0300000007", lecture(10, 10, 1, 65535, 65535, 65535), [19]))


# ---- Files: the bytes as they are -------------------------------------------------------------
def evaluation(**marks):
    noms = ["Critere%d" % k for k in range(1, 12)] + ["Decollage", "EtatDeVol", "TouchAndGo", "Baguettes",
                                                      "Pylones", "Coupes", "LimboEnLooping", "LimboEnVol"]
    return "<EVALUATION " + " ".join('%s="%s"' % (n, marks.get(n, 0)) for n in noms) + "/>"


def coupe(lieu, participants, declaration=True):
    lignes = ['<?xml version="1.0" encoding="ISO-8859-1"?>'] if declaration else []
    lignes.append('<CoupeDesOrviks Version="1.0.0">')
    lignes.append('    <ENTETE Lieu="%s" Participants="%d"/>' % (lieu, len(participants)))
    lignes.append("    <EPREUVES>")
    for n in range(1, 6):
        lignes.append('        <EPREUVE%d EpreuveTerminee="0">' % n)
        lignes.append('            <SERIE SerieTerminee="%d">' % (n % 2))
        for orvik, nom in participants:
            lignes.append('                <PARTICIPANT Orvik="%d" Club="Club" Nom="%s" Prenom="Léa" TotalPts="%d">'
                          % (orvik, nom, orvik * n))
            lignes.append("                    " + evaluation(Critere1=3, Decollage=1, EtatDeVol=1, TouchAndGo=2,
                                                              Baguettes=4, Pylones=5, Coupes=1, LimboEnVol=2))
            lignes.append("                </PARTICIPANT>")
        lignes.append("            </SERIE>")
        lignes.append("        </EPREUVE%d>" % n)
    lignes.append("    </EPREUVES>")
    lignes.append("    <PARTICIPANTS>")
    for orvik, nom in participants:
        lignes.append('        <PARTICIPANT Orvik="%d" Serie="1" Nom="%s" Prenom="Léa" DateNaissance="01/02/1990" '
                      'Club="Club" LicenceFFAM="123" TelephoneFixe="" TelephonePortable="06" Freq24GHz="1" '
                      'Frequence1="41.000" Frequence1Active="1" Frequence2="abc" Frequence2Active="0" '
                      'Frequence3="0" Frequence3Active="0" RepasCdes="2" RepasPaye="1" Moteur="OS" '
                      'AdresseMail="a@b.fr"/>' % (orvik, nom))
    lignes.append("    </PARTICIPANTS>")
    lignes.append("</CoupeDesOrviks>")
    return "\n".join(lignes).encode("latin-1", "xmlcharrefreplace")


def graines_fichiers():
    c = "fuzz_fichier_coupe"
    with open(os.path.join(ICI, "..", "donnees", "fixtures", "coupe_petite.xml"), "rb") as f:
        ecrire(c, "coupe_petite", f.read())
    ecrire(c, "coupe_accents", coupe("Saint-Oriel &quot;du&quot; Lac &#338; &amp;", [(3, "Été"), (1, "Zoé"), (2, "Ĳ")]))
    ecrire(c, "coupe_vide", coupe("Lieu", []))
    ecrire(c, "coupe_sans_declaration", coupe("Lieu", [(7, "Nom")], declaration=False))
    ecrire(c, "entete_seul", b'<ENTETE Lieu="a/>b" Participants="12"/>')
    ecrire(c, "tronque", coupe("Lieu", [(7, "Nom")])[:700])

    c = "fuzz_csv_participants"
    entete = ("N° Orvik;N° série;Nom;Prénom;Date de naissance;Club;Licence FFAM;Téléphone fixe;Téléphone mobile;"
              "Adresse Mail;2.4 Ghz;Fréquence 1;Fréquence 2;Fréquence 3;Caractéristique du moteur;Repas cdés;Payé ?;")
    lignes = [entete,
              "12;1; Dupont ;émile;01/02/1990;Club;123;01;06;a@b.fr;1;41,000;72.35;-3;OS 46;2;1;",
              "0;2;Zéro;léa;;;;;;;oui;41;abc;;;x;2;",
              "7;3;Court;a;b;c;d;e;f;g;h;i;j;k;l;m;n",
              "8;1;Trop;de;champs;;;;;;;;;;;;;;;;;;"]
    texte = "\n".join(lignes) + "\n"
    ecrire(c, "liste_latin1", texte.encode("cp1252"))
    ecrire(c, "liste_utf8_bom", b"\xef\xbb\xbf" + texte.replace("\n", "\r\n").encode("utf-8"))
    ecrire(c, "liste_utf16_bom", b"\xff\xfe" + texte.encode("utf-16-le"))
    ecrire(c, "liste_guillemets", (entete + '\n12;1;"Le ""Grand""";Paul;;"Club;Annexe";;;;;0;;;;"mo;";2;1;\n'
                                   + '13;1;"Ouvert;Jamais;fermé;;;;;;;;;;;;;;\n').encode("cp1252"))
    ecrire(c, "liste_sans_entete", "0;1;Nom;p;;;;;;;;;;;;;;\n5;1;Nom;p;;;;;;;;;;;;;;\n".encode("ascii"))

    c = "fuzz_parametres"
    ecrire(c, "parametres_complets", r"""[Fenetre]
Geometry=@ByteArray(\x1\xd9\xd0\xcb\0\x3\0\0)

[FenetreInfo1]
X=10
Y=20
L=800
H=600
TailleFonte=3

[FenetreInfo4]
TailleFonte=42

[Coefficient]
Decollage=10
TouchAndGo=abc
Baguette=10
Pylone=5
Coupe=30
LimboEnVol=15
LimboEnLooping=99999999999

[Epreuves]
Lieu=Saint-Oriel-du-Lac \xe9t\xe9
Duree=5
ImpressionAuto=true
VolumeAudio=80

[BaseParticipants]
TriSurNumOrvik=false
TriSurNom=true

[ConnexionModbus]
PortCOM=/tmp/ttyOrvik

[Modbus]
DelaiScrutation=100
DelaiReponse=2000
AfficherTrames=true

[Connexion]
ReseauUdpIp=127.0.0.1
ReseauUdpPort=7700
ReseauUdpMdP=8062
ReseauUdpActif=true
AdresseIP_0=127.0.0.2
""".encode("latin-1"))
    # Found by the fuzzer: a password in clear holding a NUL character, which the scrambled form
    # once lost after it.
    ecrire(c, "mdp_avec_nul", b"[Epreuves]\nLieu=a, b, \"c;d\"\n[Connexion]\nReseauUdpMdP=@Vari\0ant(\\0\\0\\0\\x7f)\n")
    # Found by the fuzzer: an escape giving a lone surrogate, which UTF-8 cannot carry, in a
    # password in clear; it changed at the next save.
    ecrire(c, "mdp_surrogat_seul", b"[Connexion]\nReseauUdpMdP=80\\xd800 62\n")
    ecrire(c, "parametres_listes", b"[Epreuves]\nLieu=a, b, \"c;d\"\n[Connexion]\nReseauUdpMdP=@Variant(\\0\\0\\0\\x7f)\n")


# ---- Display program: datagrams as the program sends them --------------------------------
def graines_direct():
    c = "fuzz_lecteur_trames"

    def series(epreuve, courante, nombre=3):
        champs = ["<SERIES>", str(epreuve), str(courante), "1", "Temps 01:23", "03:37"]
        for s in range(nombre):
            champs += ["<%d>" % s, str(epreuve), "1" if s < courante else "0"]
            for k in range(2):
                o = s * 10 + k + 1
                champs += [str(o), "Nom%d" % o, "Prénom", "Club, Annexe", str(90 - k), "1"]
            champs.append("</%d>" % s)
        return champs + ["</SERIES>"]

    def texte(champs):
        return (";".join(champs) + ";").encode("utf-8")

    vol = ["<EPREUVE>", "2", "2", "0", "1", "01:23", "03:37"]
    for k in range(2):
        o = 10 + k + 1
        vol += ["Nom%d" % o, "Prénom", str(o), str(90 - k), "1", "0", "1", "2", "3", "4", "5"]
    vol.append("</EPREUVE>")
    ecrire(c, "vol", texte(vol + series(2, 1)))
    ecrire(c, "epreuve1", texte(["<EPREUVE1>", "<1>", "1", "Nom1", "Prénom", "2", "Nom2", "Prénom", "</1>",
                                 "</EPREUVE1>"] + series(0, 0)))
    ecrire(c, "reponse", b"NOTATIONS_ACQ_2" + texte(series(0, 1)))
    ecrire(c, "coupe", texte(["<COUPE>", "Pré-aux-Ormeaux", "7", "410", "1", "Nom", "Ana", "9", "410", "1 ex aequo",
                              "Nom", "Léa", "</COUPE>"]))


if __name__ == "__main__":
    graines_udp()
    graines_modbus()
    graines_fichiers()
    graines_direct()
