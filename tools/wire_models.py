#!/usr/bin/env python3
"""Wires the models modelgen writes into the bus, traffic and people templates: the templates keep
their named nodes (wheels, door hinge, driver, seats, spots) and their colliders, the boxes that
stood for the looks go, a Model component fills the named nodes with meshes, and everything that
moves gets a contact shadow. Running it again changes nothing."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources", "Prefabs")
BUSES = ["Minibus", "DoubleDecker", "SchoolBus", "CityBus", "Coach"]
LOOK_COMPONENTS = ("MeshFilter", "MeshRenderer")


def load(name):
    with open(os.path.join(ROOT, name + ".json")) as f:
        return json.load(f)


def save(name, data):
    with open(os.path.join(ROOT, name + ".json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def child(node, name):
    return next((c for c in node.get("children", []) if c["name"] == name), None)


def set_component(node, comp):
    comps = node.setdefault("components", [])
    for i, c in enumerate(comps):
        if c["type"] == comp["type"]:
            comps[i] = comp
            return
    comps.append(comp)


def strip_look(node):
    """The node keeps its place and behaviour; its box look goes and the model's mesh comes."""
    node["components"] = [c for c in node.get("components", []) if c["type"] not in LOOK_COMPONENTS]
    node.pop("scale", None)
    if not node["components"]:
        node.pop("components")


def add_materials(root, materials):
    lib = next(c for c in root["components"] if c["type"] == "MaterialLibrary")
    have = {m["name"] for m in lib["_materials"]}
    lib["_materials"] += [m for m in materials if m["name"] not in have]


def wire_bus(index, model):
    bus = load("Bus%d" % index)
    add_materials(bus, [{"name": "BusPaint", "color": "#ffffff", "swell": True}, {"name": "BusWheel", "color": "#ffffff"}])
    body = child(bus, "Body")
    if "scale" in body:  # the box's size is the body's: the shadow is a little larger
        width, length = body["scale"][0], body["scale"][2]
        set_component(bus, {"type": "BlobShadow", "_size": [round(width + 0.8, 2), round(length + 1.2, 2)]})
    strip_look(body)
    bus["children"] = [c for c in bus["children"] if c["name"] not in ("Windows", "Windscreen")]
    wheels = ["WheelFL", "WheelFR", "WheelRL", "WheelRR"]
    for w in wheels:
        strip_look(child(bus, w))
    strip_look(child(child(bus, "DoorHinge"), "Door"))
    set_component(bus, {"type": "Model", "_path": "Models/Buses/" + model})
    set_component(bus, {"type": "WheelRoller", "_wheels": wheels, "_radius": 0.52})
    save("Bus%d" % index, bus)


def wire_traffic(name, looks, shadow):
    car = load(name)
    kept = []
    for look in looks:
        node = child(car, look) or {"name": look}
        node["position"] = [0, 0, 0]
        node.pop("scale", None)
        node.pop("children", None)
        node["components"] = [{"type": "Model", "_path": "Models/Traffic/" + look}]
        kept.append(node)
    car["children"] = kept + [c for c in car.get("children", []) if c["name"] not in looks]
    for c in car["components"]:
        if c["type"] == "CarOutLook":
            c["_arrAllCars"] = looks
    set_component(car, {"type": "BlobShadow", "_size": shadow})
    save(name, car)


def wire_people():
    for look in ["Granny", "Office", "Student", "Tourist", "Worker"]:
        person = load("Passenger_" + look)
        set_component(person, {"type": "BlobShadow", "_size": [0.9, 0.9], "_fadeHeight": 4})
        save("Passenger_" + look, person)


if __name__ == "__main__":
    for i, model in enumerate(BUSES):
        wire_bus(i, model)
    wire_traffic("TrafficCar", ["Sedan", "Taxi", "Police", "Van"], [2.5, 4.9])
    wire_traffic("TrafficTruck", ["Truck", "Tanker"], [3.1, 7.6])
    wire_people()
