#!/usr/bin/python3
"""Stand-in for up to ten judges' remote controls on one serial device (Modbus RTU slaves).

Built on pymodbus (Debian's python3-pymodbus, with python3-serial-asyncio); run it with
/usr/bin/python3. Each remote offers the seven holding registers of the bus:
0 firmware version, 1 own address, 2 competitor number, 3 take-off, 4 points, 5 touch-and-goes,
6 loops; register 1 takes the commands 0xBC01 reset, 0xBC02 pause, 0xBC03 resume, 0xBC04 run.

Usage: telecommandes.py DEVICE [SCRIPT.json]

The script (JSON) is read again whenever the file changes, so a rehearsal or a test can unplug a
remote, plug it back or change its counts while the stand-in runs:

{
  "adresses": [1, 2, 3],                 slaves present on the bus (default 1..10)
  "aleatoire": true,     every remote without "comptes" has a judge counting at random
  "cadence_s": 8,        mean seconds between two counts of a random judge (default 8)
  "decollage_s": [2, 10],  the random take-off comes at a time drawn in this window
  "graine": 42,          seed of the draws (default: a new one each run)
  "telecommandes": {
    "1": {
      "comptes": [[0, 0, 0, 0, 0], [20, 1, 3, 1, 0]],
                  [seconds, take-off, points, touch-and-goes, loops] on the series clock,
                  which restarts at each reset and stops while paused
      "aleatoire": true,   this remote counts at random (the top-level key for all)
      "orvik": 17,         register 2 forced (otherwise it holds what the master wrote)
      "muette": true,      no answer at all (unplugged)
      "retard_ms": 2500,   every answer this late
      "crc_faux": true,    answers with a corrupted CRC
      "morceaux": 8,       the answer goes out in two writes, split after this many bytes
      "bruit": "FF00",     these bytes go out before the answer
      "double": true       the answer goes out twice in one write
    }
  }
}
"""
import asyncio
import json
import logging
import os
import random
import sys
import time

from pymodbus.datastore import ModbusSequentialDataBlock, ModbusServerContext, ModbusSlaveContext
from pymodbus.server.async_io import ModbusSerialServer, ModbusSingleRequestHandler
from pymodbus.transaction import ModbusRtuFramer

VERSION = (1, 2)
COMMANDES = {0xBC01: "reset", 0xBC02: "pause", 0xBC03: "resume", 0xBC04: "run"}


class Script:
    """The scripted behaviour, reloaded when its file changes."""

    def __init__(self, chemin):
        self.chemin = chemin
        self.mtime = None
        self.donnees = {}
        self.recharger()

    def recharger(self):
        if not self.chemin:
            return
        try:
            mtime = os.stat(self.chemin).st_mtime_ns
            if mtime == self.mtime:
                return
            with open(self.chemin, encoding="utf-8") as f:
                self.donnees = json.load(f)
            self.mtime = mtime
        except (OSError, ValueError):
            pass  # a file half written: the previous script stays in force

    def adresses(self):
        return self.donnees.get("adresses", list(range(1, 11)))

    def telecommande(self, adresse):
        return self.donnees.get("telecommandes", {}).get(str(adresse), {})


class HorlogeSerie:
    """The series clock of the remotes: from the last reset, stopped while paused."""

    def __init__(self):
        self.debut = time.monotonic()
        self.pause = None
        self.resets = 0  # a new series: random judges draw a new flight

    def commande(self, nom):
        maintenant = time.monotonic()
        if nom == "reset":
            self.debut, self.pause = maintenant, None
            self.resets += 1
        elif nom == "pause" and self.pause is None:
            self.pause = maintenant
        elif nom in ("resume", "run") and self.pause is not None:
            self.debut += maintenant - self.pause
            self.pause = None

    def secondes(self):
        return (self.pause or time.monotonic()) - self.debut


class VolAleatoire:
    """One judge's counts over one series: drawn at the reset, then read on the series clock,
    so they only grow while the series runs and stand still while it is paused."""

    HORIZON_S = 3600.0

    def __init__(self, alea, cadence_s, decollage_s):
        self.decollage = alea.uniform(*decollage_s)
        # Points (sticks, pylons, streamers or level limbo passes) come often, touch-and-goes
        # and loops more rarely.
        self.instants = [self.tirer(alea, cadence_s * facteur) for facteur in (1.0, 4.0, 3.0)]

    def tirer(self, alea, moyenne_s):
        instants, t = [], self.decollage
        while moyenne_s > 0:
            t += alea.expovariate(1.0 / moyenne_s)
            if t > self.HORIZON_S:
                break
            instants.append(t)
        return instants

    def comptes(self, t):
        if t < self.decollage:
            return [0, 0, 0, 0]
        return [1] + [sum(1 for instant in serie if instant <= t) for serie in self.instants]


class Telecommande(ModbusSlaveContext):
    """One remote: its registers computed from the script when read."""

    def __init__(self, adresse, script, horloge):
        super().__init__(hr=ModbusSequentialDataBlock(0, [0] * 7), zero_mode=True)
        self.adresse = adresse
        self.script = script
        self.horloge = horloge
        self.orvik = 0
        self.vol = None
        self.vol_reset = None

    def aleatoire(self):
        config = self.script.telecommande(self.adresse)
        if "comptes" in config:
            return False
        return bool(config.get("aleatoire", self.script.donnees.get("aleatoire", False)))

    def vol_aleatoire(self):
        if self.vol is None or self.vol_reset != self.horloge.resets:
            donnees = self.script.donnees
            graine = donnees.get("graine")
            alea = random.Random(None if graine is None else f"{graine}/{self.adresse}/{self.horloge.resets}")
            self.vol = VolAleatoire(alea, float(donnees.get("cadence_s", 8)), tuple(donnees.get("decollage_s", [2, 10])))
            self.vol_reset = self.horloge.resets
        return self.vol

    def comptes(self):
        valeurs = [0, 0, 0, 0]
        t = self.horloge.secondes()
        if self.aleatoire():
            return self.vol_aleatoire().comptes(t)
        for entree in self.script.telecommande(self.adresse).get("comptes", []):
            if entree[0] <= t:
                valeurs = list(entree[1:5])
        return valeurs

    def getValues(self, fc_as_hex, address, count=1):
        if self.decode(fc_as_hex) == "h":
            config = self.script.telecommande(self.adresse)
            orvik = config.get("orvik", self.orvik)
            registres = [(VERSION[0] << 8) | VERSION[1], self.adresse, orvik] + self.comptes()
            self.store["h"].setValues(0, registres)
        return super().getValues(fc_as_hex, address, count)

    def setValues(self, fc_as_hex, address, values):
        super().setValues(fc_as_hex, address, values)
        if self.decode(fc_as_hex) != "h":
            return
        for i, valeur in enumerate(values):
            if address + i == 2:
                self.orvik = valeur
            elif address + i == 1 and valeur in COMMANDES:
                # A broadcast reaches every remote: the shared clock moves once per command.
                if self.adresse == min(self.script.adresses()):
                    self.horloge.commande(COMMANDES[valeur])


def gestionnaire(script):
    class Gestionnaire(ModbusSingleRequestHandler):
        """Sends each answer as the script says: late, split, noisy, doubled or corrupted."""

        def _send_(self, data):
            if self.transport is None or not data:
                return
            config = script.telecommande(data[0])
            if config.get("muette"):
                return
            trame = bytearray(data)
            if config.get("crc_faux"):
                trame[-1] ^= 0xFF
            if config.get("double"):
                trame = trame + trame
            trame = bytes.fromhex(config.get("bruit", "")) + bytes(trame)
            coupure = int(config.get("morceaux", 0))
            boucle = asyncio.get_running_loop()
            retard = config.get("retard_ms", 0) / 1000.0

            def ecrire():
                if self.transport is None:
                    return
                if 0 < coupure < len(trame):
                    self.transport.write(trame[:coupure])
                    boucle.call_later(0.05, lambda: self.transport and self.transport.write(trame[coupure:]))
                else:
                    self.transport.write(trame)

            if retard > 0:
                boucle.call_later(retard, ecrire)
            else:
                ecrire()

    return Gestionnaire


class Contexte(ModbusServerContext):
    """The slaves present follow the script: a remote taken out of "adresses" is unplugged."""

    def __init__(self, script, telecommandes):
        super().__init__(slaves=telecommandes, single=False)
        self.script = script

    def __contains__(self, unit):
        return unit == 0 or unit in self.script.adresses()

    def __getitem__(self, unit):
        self.script.recharger()
        if unit != 0 and unit not in self.script.adresses():
            from pymodbus.exceptions import NoSuchSlaveException
            raise NoSuchSlaveException(f"slave {unit} absent")
        return super().__getitem__(unit)

    def slaves(self):
        self.script.recharger()
        return [u for u in self.script.adresses() if u in self._slaves]


async def principal(peripherique, chemin_script):
    script = Script(chemin_script)
    horloge = HorlogeSerie()
    telecommandes = {a: Telecommande(a, script, horloge) for a in range(1, 248)}
    serveur = ModbusSerialServer(
        Contexte(script, telecommandes),
        framer=ModbusRtuFramer,
        port=peripherique,
        baudrate=19200,
        bytesize=8,
        parity="N",
        stopbits=1,
        ignore_missing_slaves=True,
        broadcast_enable=True,
        handler=gestionnaire(script),
    )
    await serveur.start()
    print("pret", flush=True)
    while True:
        await asyncio.sleep(3600)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    logging.basicConfig(level=logging.CRITICAL)
    try:
        asyncio.run(principal(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None))
    except KeyboardInterrupt:
        pass
