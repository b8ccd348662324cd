#pragma once
// A tree of a visitor's size (25 nodes) that keeps nearly every node busy every tick: three
// branches side by side testing and copying variables, choosing between two ways and watching a
// value beside a wait. Used by the allocation test and the benchmark.
namespace bttest {

inline constexpr int kTourSizedNodes = 25;

inline const char* kTourSizedTree = R"({
  "variables": {
    "DesireSpeed": {"type": "float", "value": 3},
    "speedSeen": {"type": "float"},
    "money": {"type": "int", "value": 20},
    "moneySeen": {"type": "int"},
    "time2Pay": {"type": "bool"},
    "rich": {"type": "bool"},
    "objPlayer": {"type": "object"},
    "posInQueue": {"type": "position"}
  },
  "root": {"type": "Parallel", "children": [
    {"type": "Repeater", "forever": true, "child": {"type": "Sequence", "children": [
      {"type": "CompareFloat", "variable": {"var": "DesireSpeed"}, "op": ">", "value": 0},
      {"type": "SetFloat", "variable": {"var": "speedSeen"}, "value": {"var": "DesireSpeed"}},
      {"type": "CompareInt", "variable": {"var": "money"}, "op": ">=", "value": 0},
      {"type": "SetInt", "variable": {"var": "moneySeen"}, "value": {"var": "money"}},
      {"type": "HasObject", "object": {"var": "objPlayer"}},
      {"type": "Inverter", "child": {"type": "CompareBool", "variable": {"var": "time2Pay"}, "op": "==", "value": true}}
    ]}},
    {"type": "Repeater", "forever": true, "child": {"type": "Selector", "children": [
      {"type": "Sequence", "children": [
        {"type": "CompareInt", "variable": {"var": "money"}, "op": ">", "value": 1000},
        {"type": "SetBool", "variable": {"var": "rich"}, "value": true}]},
      {"type": "Sequence", "children": [
        {"type": "CompareFloat", "variable": {"var": "DesireSpeed"}, "op": "<", "value": 100},
        {"type": "SetPosition", "variable": {"var": "posInQueue"}, "value": [1, 0, 2]}]}
    ]}},
    {"type": "Repeater", "forever": true, "child": {"type": "Parallel", "policy": "first", "children": [
      {"type": "Repeater", "forever": true, "until": "failure",
       "child": {"type": "CompareInt", "variable": {"var": "money"}, "op": ">=", "value": 0}},
      {"type": "Sequence", "children": [{"type": "Wait", "seconds": 0.5}, {"type": "Succeeder"}]}
    ]}}
  ]}
})";

}  // namespace bttest
