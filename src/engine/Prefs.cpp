/*
 * Puts held writes, one retry and a failure record between the game and the current backend. Reads
 * look at the held writes first and then at the store. Writes either join the held list while a
 * hold is open or go to the backend through Retried. The backend, the held list and the first
 * failure are process-wide state shared by all the static methods.
 */
#include "engine/Prefs.h"

#include "engine/MemoryPrefs.h"

namespace engine {
namespace {

std::shared_ptr<PrefsBackend>& Current() {
    // Created on first use, so preferences work in memory even before UseBackend is called.
    static std::shared_ptr<PrefsBackend> backend = std::make_shared<MemoryPrefs>();
    return backend;
}

// The writes a PrefsHold keeps back, oldest first, and how many holds are open.
struct Held {
    std::vector<PrefWrite> writes;
    int depth = 0;
};

Held& Holding() {
    static Held held;
    return held;
}

const PrefWrite* HeldWrite(const std::string& key) {
    const auto& writes = Holding().writes;
    // Searched from the newest end: after held writes of 1 and then 2 to a key, the read gives 2.
    for (auto it = writes.rbegin(); it != writes.rend(); ++it) {
        if (it->key == key) return &*it;
    }
    return nullptr;
}

bool Keep(PrefWrite write) {
    Holding().writes.push_back(std::move(write));
    // True means queued, not stored; a refusal shows up later, from SetMany or the last Release.
    return true;
}

std::optional<PrefsFailure>& FirstFailure() {
    static std::optional<PrefsFailure> failure;
    return failure;
}

void Note(PrefsFailure failure) {
    // Later failures are dropped until the record is cleared, so the first cause is the one kept.
    if (!FirstFailure()) FirstFailure() = std::move(failure);
}

// A lock held a moment too long or a checkpoint in the way often clears at once: one more try.
template <class Write>
bool Retried(const std::string& key, Write write) {
    if (write() || write()) return true;
    std::string reason = Current()->LastError();
    Note(PrefsFailure{PrefsFailure::Kind::Write, key, reason.empty() ? "the store refused the write" : reason, false});
    return false;
}

std::optional<PrefValue> Read(const std::string& key) {
    if (const PrefWrite* held = HeldWrite(key)) {
        // A held removal reads as absent even while the store still has the old value.
        return held->remove ? std::nullopt : std::optional<PrefValue>(held->value);
    }
    try {
        return Current()->Get(key);
    } catch (const PrefsError& e) {
        Note(PrefsFailure{PrefsFailure::Kind::Read, key, e.detail(), e.damaged()});
        // Rethrown so that Prefs::Get can pass it on; ReadOrNothing turns it into an absent value.
        throw;
    }
}

// For the game's own reads: an unreadable store is noted and read as the fallback.
std::optional<PrefValue> ReadOrNothing(const std::string& key) {
    try {
        return Read(key);
    } catch (const PrefsError&) {
        return std::nullopt;
    }
}

}  // namespace

void Prefs::UseBackend(std::shared_ptr<PrefsBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_shared<MemoryPrefs>();
    FirstFailure().reset();
    // Writes held for the old backend are dropped, not carried over; the hold depth stays, as open
    // holds will still call Release.
    Holding().writes.clear();
}

// Calls made directly on the backend bypass the held writes, the retry and the failure record.
PrefsBackend& Prefs::Backend() { return *Current(); }

bool Prefs::HasKey(const std::string& key) { return ReadOrNothing(key).has_value(); }

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto value = ReadOrNothing(key);
    // A value of the other kind is not converted: a stored number read as text gives the fallback.
    if (!value || value->kind != PrefValue::Kind::Text) return fallback;
    return value->text;
}

bool Prefs::SetString(const std::string& key, const std::string& value) {
    if (Holding().depth > 0) return Keep({key, PrefValue{PrefValue::Kind::Text, value, 0}});
    return Retried(key, [&] { return Current()->Set(key, PrefValue{PrefValue::Kind::Text, value, 0}); });
}

int Prefs::GetInt(const std::string& key, int fallback) {
    auto value = ReadOrNothing(key);
    if (!value || value->kind != PrefValue::Kind::Int) return fallback;
    return value->number;
}

bool Prefs::SetInt(const std::string& key, int value) {
    if (Holding().depth > 0) return Keep({key, PrefValue{PrefValue::Kind::Int, {}, value}});
    return Retried(key, [&] { return Current()->Set(key, PrefValue{PrefValue::Kind::Int, {}, value}); });
}

// An absent key is no failure: Delete answers false for it with no error.
bool Prefs::DeleteKey(const std::string& key) {
    if (Holding().depth > 0) return Keep({key, {}, true});
    return Retried(key, [&] { return Current()->Delete(key) || Current()->LastError().empty(); });
}

bool Prefs::Save() {
    // Flushes the backend only; writes kept by an open hold stay in memory.
    return Retried({}, [] { return Current()->Flush(); });
}

std::optional<PrefValue> Prefs::Get(const std::string& key) { return Read(key); }

// Held writes go first, so that the batch's own values win over them.
bool Prefs::SetMany(const std::vector<PrefWrite>& values) {
    std::vector<PrefWrite>& held = Holding().writes;
    // A failure can name a key only when exactly one write is involved; otherwise the key is left
    // empty.
    const std::string key = values.size() == 1 && held.empty() ? values.front().key : std::string();
    // Copied rather than moved, so that a refused batch leaves the held writes waiting for the
    // next attempt.
    std::vector<PrefWrite> all = held;
    all.insert(all.end(), values.begin(), values.end());
    if (all.empty()) return true;
    if (!Retried(key, [&] { return Current()->SetMany(all); })) return false;
    held.clear();
    return true;
}

void Prefs::Hold() { ++Holding().depth; }

bool Prefs::Release() {
    Held& held = Holding();
    // With two holds open, the first release takes the depth from 2 to 1 and stores nothing.
    if (--held.depth > 0 || held.writes.empty()) return true;
    // Taken out of the hold before the store is tried, so after a refusal reads no longer see
    // these values; the failure is noted with an empty key.
    std::vector<PrefWrite> writes = std::move(held.writes);
    held.writes.clear();
    return Retried({}, [&] { return Current()->SetMany(writes); });
}

std::optional<PrefsFailure> Prefs::Failure() { return FirstFailure(); }

void Prefs::ClearFailure() { FirstFailure().reset(); }

}  // namespace engine
