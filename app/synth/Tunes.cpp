#include "Tunes.h"

#include <functional>

namespace synth::tunes {
namespace {

constexpr int kBars = 16;
constexpr int H = -1;      // holds the note before for another eighth
using Phrase = int[8][8];  // eight bars of eighth notes: a MIDI note, 0 for a rest, or H

struct Beat {
  float spb;  // seconds a beat
  float At(int bar, float beat) const { return (static_cast<float>(bar) * 4 + beat) * spb; }
};

void Kick(Sound& s, float t, float g) { s.Add({Wave::Sine, t, 0.2f, 150, 42, g, 0.001f, 16}); }
void Snare(Sound& s, float t, float g) {
  s.Add({Wave::Noise, t, 0.16f, 1, 1, g, 0.001f, 22, 0, 0.02f, Filter::BandPass, 2400, 1600, 0.9f});
  s.Add({Wave::Sine, t, 0.08f, 210, 160, g * 0.6f, 0.001f, 30});
}
void Hat(Sound& s, float t, float g) {
  s.Add({Wave::Noise, t, 0.035f, 1, 1, g, 0.001f, 90, 0, 0.01f, Filter::HighPass, 7000, 7000});
}

// Plays `phrase` for bars 0–7 and again for bars 8–15; `play` makes one note (start, length, midi).
void Melody(const Phrase& phrase, const Beat& b, const std::function<void(float, float, int)>& play) {
  for (int bar = 0; bar < kBars; ++bar)
    for (int step = 0; step < 8; ++step) {
      const int note = phrase[bar % 8][step];
      if (note <= 0) continue;
      int len = 1;
      for (int k = bar * 8 + step + 1; k < kBars * 8 && phrase[(k / 8) % 8][k % 8] == H; ++k) ++len;
      play(b.At(bar, 0.5f * static_cast<float>(step)), 0.5f * b.spb * static_cast<float>(len), note);
    }
}

}  // namespace

Sound Bus() {
  const Beat b{60.0f / 110.0f};
  Sound s(b.At(kBars, 0), true);
  const int chords[4][3] = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}};  // C G Am F
  const Phrase melody = {{76, H, 79, H, 84, H, 79, 76}, {74, H, 79, H, 83, H, 79, H},   {72, H, 76, H, 81, H, 79, 76},
                         {77, H, 81, H, 79, H, H, 0},   {79, 76, 79, 81, 79, H, 76, H}, {74, H, 71, H, 74, 79, H, H},
                         {76, H, 72, H, 76, 81, 79, H}, {77, 76, 74, H, 72, H, H, 0}};
  for (int bar = 0; bar < kBars; ++bar) {
    const int* c = chords[bar % 4];
    const bool second = bar >= 8;
    for (int e = 0; e < 8; ++e) {  // bass in eighths, root and octave; a fifth walks in the second half
      const int note = c[0] - 24 + (e % 2 ? (second && e % 4 == 3 ? 7 : 12) : 0);
      s.Add({Wave::Triangle, b.At(bar, 0.5f * static_cast<float>(e)), 0.26f, Note(note), Note(note), 0.5f, 0.004f, 7});
    }
    for (int up = 0; up < 4; ++up)  // chord stabs on the off-beats
      for (int n : {c[0], c[1], c[2]})
        s.Add({Wave::Square, b.At(bar, static_cast<float>(up) + 0.5f), 0.14f, Note(n), Note(n), 0.07f, 0.003f, 14, 0,
               0.03f, Filter::LowPass, 2400, 1200});
    if (second)  // a soft pad under the repeat
      for (int n : {c[0], c[1], c[2]})
        s.Add({Wave::Triangle, b.At(bar, 0), 4 * b.spb, Note(n + 12), Note(n + 12), 0.035f, 0.3f, 1, 0.7f, 0.3f});
    Kick(s, b.At(bar, 0), 0.8f);
    Kick(s, b.At(bar, 2), 0.8f);
    if (bar % 4 == 3) Kick(s, b.At(bar, 2.5f), 0.5f);
    const bool fill = bar == kBars - 1;
    for (float beat : {1.0f, 3.0f}) Snare(s, b.At(bar, beat), 0.35f);
    if (fill)
      for (float beat : {3.5f, 3.75f}) Snare(s, b.At(bar, beat), 0.22f);
    for (int e = 0; e < 8; ++e) Hat(s, b.At(bar, 0.5f * static_cast<float>(e)), e % 2 ? 0.14f : 0.07f);
  }
  Melody(melody, b, [&s](float t, float len, int n) {
    s.Add({Wave::Square, t, len, Note(n), Note(n), 0.16f, 0.006f, 3, 0.5f, 0.04f, Filter::LowPass, 3000, 2200});
    s.Add({Wave::Triangle, t, len, Note(n), Note(n), 0.2f, 0.006f, 3, 0.5f, 0.04f});
  });
  s.Normalize(0.85f);
  return s;
}

Sound Park() {
  const Beat b{60.0f / 90.0f};
  Sound s(b.At(kBars, 0), true);
  const int chords[4][3] = {{53, 57, 60}, {50, 53, 57}, {55, 58, 62}, {48, 52, 55}};  // F Dm Gm C
  const Phrase melody = {{81, H, 84, H, 77, H, 81, H},  {77, H, 81, H, 86, H, H, H},    {82, H, 81, H, 79, H, 74, H},
                         {76, H, 79, H, 84, H, H, 0},   {84, 81, 77, 81, 84, H, 89, H}, {86, H, 81, H, 77, H, 74, H},
                         {79, 81, 82, H, 86, H, 82, H}, {84, H, 82, H, 79, H, 76, H}};
  for (int bar = 0; bar < kBars; ++bar) {
    const int* c = chords[bar % 4];
    const bool second = bar >= 8;
    for (float beat : {0.0f, 2.0f}) {  // a round bass on one and three
      const int root = c[0] - 12 - (beat > 0 && second ? 5 : 0);
      s.Add({Wave::Sine, b.At(bar, beat), 1.6f * b.spb, Note(root), Note(root), 0.55f, 0.01f, 2.5f});
      s.Add({Wave::Triangle, b.At(bar, beat), 0.5f * b.spb, Note(root + 12), Note(root + 12), 0.12f, 0.01f, 6});
    }
    for (int n : {c[0], c[1], c[2]})  // a warm pad, one chord a bar
      s.Add({Wave::Triangle, b.At(bar, 0), 4 * b.spb + 0.2f, Note(n), Note(n), 0.06f, 0.25f, 1, 0.75f, 0.4f,
             Filter::LowPass, 1400, 1400});
    for (int e = 0; e < 8; e += 2) {  // a broken chord on the strings of a harp, in the second half
      if (!second) break;
      const int n = c[(e / 2) % 3] + 12;
      s.Add({Wave::Triangle, b.At(bar, 0.5f * static_cast<float>(e) + 0.5f), 0.4f, Note(n), Note(n), 0.08f, 0.003f, 7});
    }
    Kick(s, b.At(bar, 0), 0.45f);
    Snare(s, b.At(bar, 2), 0.12f);  // a brush on three
    for (int e = 0; e < 8; ++e)
      s.Add({Wave::Noise, b.At(bar, 0.5f * static_cast<float>(e)), 0.06f, 1, 1, e % 2 ? 0.07f : 0.04f, 0.012f, 50, 0,
             0.02f, Filter::HighPass, 6000, 6000});
  }
  // The music box: a sine with a bright inharmonic partial that rings on.
  Melody(melody, b, [&s](float t, float, int n) {
    s.Add({Wave::Sine, t, 1.2f, Note(n), Note(n), 0.3f, 0.002f, 3.2f});
    s.Add({Wave::Sine, t, 0.5f, Note(n) * 3.01f, Note(n) * 3.01f, 0.05f, 0.002f, 9});
  });
  s.Normalize(0.85f);
  return s;
}

}  // namespace synth::tunes
