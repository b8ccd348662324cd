/*
 * Writes a session as one JSON object per line and reads it back. The first line holds the start;
 * later ones carry the frame number f and are told apart by a second key: t for a time, in for
 * input, hash for a state hash. Reading yields a complete SessionTape or an error, while the
 * writer goes through a FILE pointer that is null when closed, which turns its write methods into
 * no-ops. ContentVersion digests the content folder so that a replay can notice different data.
 */
#include "app/farefair/SessionTape.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

namespace ff {
namespace {

using Json = nlohmann::json;
constexpr int kFormat = 1;
// The position of a name is its InputEvent::Kind value: the writer indexes this table by kind and
// the reader casts the index back, so "keydown" must stay at 3 for as long as that kind is 3.
constexpr std::array<const char*, 7> kKinds = {"down", "move", "up", "keydown", "keyup", "focus", "pause"};

// The running hash is passed in and returned, so hashing several buffers in turn gives the same
// digest as hashing them joined together.
uint64_t Fnv(uint64_t h, const char* data, size_t n) {
  for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
  return h;
}

std::string Hex(uint64_t v) {
  // Sixteen digits plus the terminating zero.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// The member name carries the type, so an integer 3 and a float 3 come back as different kinds of
// entry.
Json StoreToJson(const std::vector<eng::Prefs::Entry>& store) {
  Json out = Json::array();
  for (const auto& e : store) {
    Json j = {{"key", e.key}};
    if (e.kind == eng::Prefs::Entry::Int)
      j["int"] = e.i;
    else if (e.kind == eng::Prefs::Entry::Float)
      j["float"] = e.f;
    else
      j["text"] = e.text;
    out.push_back(std::move(j));
  }
  return out;
}

std::vector<eng::Prefs::Entry> StoreFromJson(const Json& store) {
  std::vector<eng::Prefs::Entry> out;
  for (const Json& j : store) {
    eng::Prefs::Entry e;
    e.key = j.at("key").get<std::string>();
    if (j.contains("int"))
      e.kind = eng::Prefs::Entry::Int, e.i = j["int"].get<int64_t>();
    else if (j.contains("float"))
      e.kind = eng::Prefs::Entry::Float, e.f = j["float"].get<double>();
    else
      e.kind = eng::Prefs::Entry::Text, e.text = j.at("text").get<std::string>();
    out.push_back(std::move(e));
  }
  return out;
}

SessionStart StartFromJson(const Json& j) {
  // A missing field or one of the wrong type makes the JSON library throw here and below; Read
  // catches it and reports the line.
  if (j.at("farefair_session").get<int>() != kFormat) throw std::runtime_error("a session of another format");
  SessionStart s;
  s.seed = j.at("seed").get<uint64_t>();
  s.content = j.at("content").get<std::string>();
  s.lang = j.at("lang").get<std::string>();
  s.ads = j.at("ads").get<std::string>();
  s.scene = j.at("scene").get<std::string>();
  s.utc = j.at("utc").get<double>();
  s.zone = j.at("zone").get<int64_t>();
  s.hashEvery = j.at("hash_every").get<int>();
  s.store = StoreFromJson(j.at("store"));
  return s;
}

eng::InputEvent EventFromJson(const Json& j, int frame) {
  const std::string kind = j.at("in").get<std::string>();
  const auto at = std::find(kKinds.begin(), kKinds.end(), kind);
  if (at == kKinds.end()) throw std::runtime_error("an unknown input '" + kind + "'");
  eng::InputEvent e;
  e.frame = frame;
  e.kind = static_cast<eng::InputEvent::Kind>(at - kKinds.begin());
  e.id = j.at("id").get<int>();
  // Coordinates may be absent and then count as 0, while the kind and the id are required.
  e.position = {j.value("x", 0.0f), j.value("y", 0.0f)};
  return e;
}

// One line after the start: a frame, an input event or a hash.
void ReadLine(const Json& j, SessionTape& tape) {
  const int frame = j.at("f").get<int>();
  if (j.contains("t")) {
    // Times are stored by position, with frame 1 at index 0, so the frame numbers must run without
    // gaps or repeats. After two stored frames only f = 3 is accepted.
    if (frame != static_cast<int>(tape.frameTimes.size()) + 1)
      throw std::runtime_error("frame " + std::to_string(frame) + " out of order");
    tape.frameTimes.push_back(j["t"].get<double>());
  } else if (j.contains("in")) {
    tape.events.push_back(EventFromJson(j, frame));
  } else if (j.contains("hash")) {
    tape.hashes.emplace_back(frame, std::stoull(j["hash"].get<std::string>(), nullptr, 16));
  } else {
    throw std::runtime_error("a line that is no frame, input or hash");
  }
}

}  // namespace

std::optional<SessionTape> SessionTape::Read(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  SessionTape tape;
  std::string line;
  int n = 0;
  try {
    while (std::getline(in, line)) {
      ++n;
      const Json j = Json::parse(line);
      if (n == 1)
        tape.start = StartFromJson(j);
      else
        ReadLine(j, tape);
    }
    if (n == 0) throw std::runtime_error("the file is empty");
  } catch (const std::exception& e) {
    error = file.string() + ":" + std::to_string(n) + ": not a session recording (" + e.what() + ")";
    return std::nullopt;
  }
  // Events are written as they come; a frame's events are applied in the order they were heard.
  std::stable_sort(tape.events.begin(), tape.events.end(),
                   [](const eng::InputEvent& a, const eng::InputEvent& b) { return a.frame < b.frame; });
  return tape;
}

bool SessionWriter::Open(const std::filesystem::path& file, const SessionStart& s) {
  // Opening again first closes the earlier file, so its handle is not leaked.
  Close();
  _file = std::fopen(file.c_str(), "w");
  if (!_file) return false;
  const Json start = {{"farefair_session", kFormat},
                      {"seed", s.seed},
                      {"content", s.content},
                      {"lang", s.lang},
                      {"ads", s.ads},
                      {"scene", s.scene},
                      {"utc", s.utc},
                      {"zone", s.zone},
                      {"hash_every", s.hashEvery},
                      {"store", StoreToJson(s.store)}};
  std::fprintf(_file, "%s\n", start.dump().c_str());
  return true;
}

void SessionWriter::Close() {
  if (_file) std::fclose(_file);
  _file = nullptr;
}

void SessionWriter::OnInput(const eng::InputEvent& e) {
  if (!_file) return;
  // Nine significant digits are enough to tell any two floats apart, so the position survives the
  // trip through text.
  std::fprintf(_file, "{\"f\":%d,\"in\":\"%s\",\"id\":%d,\"x\":%.9g,\"y\":%.9g}\n", e.frame, kKinds[e.kind], e.id,
               static_cast<double>(e.position.x), static_cast<double>(e.position.y));
}

void SessionWriter::Frame(int frame, double time) {
  if (!_file) return;
  // A double needs seventeen significant digits to come back exactly; with fewer, a replay would
  // run on slightly different frame times.
  std::fprintf(_file, "{\"f\":%d,\"t\":%.17g}\n", frame, time);
  // Limits how many buffered lines a crash can lose: at frame 1300, everything up to the time of
  // frame 1200 has already left the buffer.
  if (frame % 600 == 0) std::fflush(_file);
}

void SessionWriter::Hash(int frame, uint64_t hash) {
  if (_file) std::fprintf(_file, "{\"f\":%d,\"hash\":\"%016llx\"}\n", frame, static_cast<unsigned long long>(hash));
}

std::string ContentVersion(const std::filesystem::path& contentDir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  // An error ends the walk instead of throwing. A folder that cannot be opened gives no files, and
  // the digest is then the start value below.
  for (fs::recursive_directory_iterator it(contentDir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  // Directory iteration has no specified order, so without sorting the same content could give
  // different digests.
  std::sort(files.begin(), files.end());
  uint64_t h = 1469598103934665603ull;
  std::vector<char> bytes;
  for (const fs::path& f : files) {
    // Relative paths with forward slashes keep the digest independent of where the content folder
    // lies.
    const std::string rel = fs::relative(f, contentDir, ec).generic_string();
    // The extra byte is the terminating zero, which separates the path from the contents: path
    // "ab" with bytes "c" then differs from path "a" with bytes "bc".
    h = Fnv(h, rel.data(), rel.size() + 1);
    std::ifstream in(f, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    h = Fnv(h, bytes.data(), bytes.size());
  }
  return Hex(h);
}

}  // namespace ff
