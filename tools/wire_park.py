#!/usr/bin/env python3
"""Puts the park's rides, gates, queues, checkers, seats, conductor seats, conductors, money hubs,
camp, robot and fake-visitor spawner onto the generated live park (Prefabs/Park/ParkWild.json).

The generator keeps components and objects added by hand when it writes the park again, so this
runs once after the park's layout changed; running it twice changes nothing. Places come from
docs/park_layout.json.

Ride indices: the toured mask has six bits, the entrance and five rides, so the two slots unlocked
last (601, the ferris wheel, and 701, the coaster) share index 5: a visitor who has ridden either
counts as done with both in the fixed order, and may still ride the other at random.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
PARK = ROOT / "content/Resources/Prefabs/Park/ParkWild.json"
LAYOUT = ROOT / "docs/park_layout.json"

# slot: (index, ticket price, seconds of ride); prices are whole notes (5 each)
RIDES = {101: (0, 5, 0), 201: (1, 5, 8), 301: (2, 10, 8), 401: (3, 10, 10), 501: (4, 15, 10), 601: (5, 20, 12),
         701: (5, 25, 12)}
CHECK_PAUSE = 1.5  # a staff conductor's pause after each ticket
HUB_FIRST = 1      # hub 0 is the bus toll gate's


def rel(path):
    """A reference inside the template: the path below its root."""
    return path.split("/", 1)[1]


def node(root, path):
    o = root
    for name in path.split("/")[1:]:
        o = next(c for c in o.get("children", []) if c["name"] == name)
    return o


def put(obj, component):
    """Adds the component, or replaces one of the same type added before."""
    comps = obj.setdefault("components", [])
    comps[:] = [c for c in comps if c["type"] != component["type"]]
    comps.append(component)


def child(obj, name, **fields):
    kids = obj.setdefault("children", [])
    kids[:] = [c for c in kids if c["name"] != name]
    kids.append(dict({"name": name}, **fields))
    return kids[-1]


def wire_gate(park, r, hub_number):
    gate = node(park, r["gate"])
    put(gate, {"type": "TicketGate", "_queue": rel(r["queue"]), "_checker": rel(r["checker"]),
               "_moneyHub": rel(r["hub"]) + "/Notes"})
    put(node(park, r["queue"]), {"type": "FiniteQueuer", "_arrPos": [rel(p) for p in r["places"]]})
    put(node(park, r["checker"]), {"type": "TicketChecker", "_secCooldown": CHECK_PAUSE})
    put(node(park, r["sit"]), {"type": "ConductorSit", "_checker": rel(r["checker"])})
    # The notes lie on the hub's mat; walking onto it collects them.
    child(node(park, r["hub"]), "Notes", position=[-0.6, 0.05, -0.45], components=[
        {"type": "MoneyMatrix", "_numHub": hub_number, "_sizeMatirx": [3, 8, 4], "_itemSize": [0.6, 0.26, 0.3]},
        {"type": "BoxCollider", "isTrigger": True, "center": [0.6, 1.0, 0.45], "size": [2.2, 2.0, 1.8]}])


def wire_ride(park, r, hub_number):
    idx, price, seconds = RIDES[r["slot"]]
    rides = {"type": "Rides", "idx": idx, "dur4Enjoy": seconds, "tfEnter": rel(r["enter"]), "tfExit": rel(r["exit"]),
             "_arrTicketGates": [rel(r["gate"])], "_ticketPrice": price}
    if r.get("seats"):
        rides["_seator"] = rel(r["animator"])
        put(node(park, r["animator"]), {"type": "RidesSeator", "_arrSits": [rel(s) for s in r["seats"]], "_anmSpeed": 1})
    put(node(park, r["ride"]), rides)
    wire_gate(park, r, hub_number)


def wire_conductor(park, staff):
    conductor = node(park, staff["conductor"])
    conductor["tag"] = "Conductor"
    look = rel(staff["conductor"]) + "/Look"
    put(conductor, {"type": "Conductor", "_info": {"itvWorking": CHECK_PAUSE}, "_anmConductor": look})
    put(conductor, {"type": "SphereCollider", "isTrigger": True, "center": [0, 0.9, 0], "radius": 0.4})
    child(conductor, "Look", prefab="Prefabs/Passenger_Office", rotation=[0, 90, 0],
          scale=[1.5, 1.5, 1.5], components=[{"type": "Animator", "controller": "Animators/Conductor"}])


def main():
    park = json.loads(PARK.read_text())
    layout = json.loads(LAYOUT.read_text())
    all_rides = [layout["entrance"]] + layout["rides"]
    for n, r in enumerate(all_rides):
        wire_ride(park, r, HUB_FIRST + n)
    for staff in layout["staff"]:
        wire_conductor(park, staff)
    centres = [rel(c) for c in layout["waitingCentres"]]
    # The camp stands away from the gathering point and the way out: visitors done with the park
    # and fake visitors walking off head straight into it.
    centres[2] = centres[4] = rel(layout["camp"])
    put(park, {"type": "RidesManager", "_gate": rel(layout["entrance"]["ride"]),
               "_arrAllRides": [rel(r["ride"]) for r in layout["rides"]], "_useEndlessMode": True,
               "_arrWaitingCenters": centres})
    put(node(park, layout["camp"]), {"type": "TouristCamp"})
    robot = node(park, "ParkWild/Staff/Slot901/Content/Robot")
    child(robot, "StreetArtist", prefab="Prefabs/StreetArtist", components=[{"type": "StreetArtist"}])
    spawn = node(park, layout["spawn"])
    child(park, "FakeVisitors", position=[spawn["position"][0] + 2, 0, spawn["position"][2] - 2],
          components=[{"type": "FakeTouristSpawner", "_itvWave": 25, "_rangeCntPerWave": [2, 4], "_maxAlive": 6}])
    PARK.write_text(json.dumps(park, indent=1) + "\n")


if __name__ == "__main__":
    main()
