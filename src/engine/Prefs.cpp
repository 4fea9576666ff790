/*
 * Sends preference reads and writes to one process-wide backend and remembers the first failure.
 * Writes go through Retried, which tries at most twice before noting a failure. Reads go through
 * Read, which notes the error and rethrows it, or through ReadOrNothing, which turns it into no
 * value. The backend starts as memory storage and stays so until UseBackend picks another.
 */
#include "engine/Prefs.h"

#include "engine/MemoryPrefs.h"

namespace engine {
namespace {

std::shared_ptr<PrefsBackend>& Current() {
    static std::shared_ptr<PrefsBackend> backend = std::make_shared<MemoryPrefs>();
    return backend;
}

std::optional<PrefsFailure>& FirstFailure() {
    static std::optional<PrefsFailure> failure;
    return failure;
}

// Later failures are dropped until the note is cleared, so the first cause is the one kept.
void Note(PrefsFailure failure) {
    if (!FirstFailure()) FirstFailure() = std::move(failure);
}

// A lock held a moment too long or a checkpoint in the way often clears at once: one more try.
template <class Write>
bool Retried(const std::string& key, Write write) {
    if (write() || write()) return true;
    // Asked for after the second try, so the reason belongs to that one.
    std::string reason = Current()->LastError();
    Note(PrefsFailure{PrefsFailure::Kind::Write, key, reason.empty() ? "the store refused the write" : reason, false});
    return false;
}

std::optional<PrefValue> Read(const std::string& key) {
    try {
        return Current()->Get(key);
    } catch (const PrefsError& e) {
        Note(PrefsFailure{PrefsFailure::Kind::Read, key, e.detail(), e.damaged()});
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

// A null backend means fresh memory storage. The noted failure is dropped too, as it belonged to
// the previous store.
void Prefs::UseBackend(std::shared_ptr<PrefsBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_shared<MemoryPrefs>();
    FirstFailure().reset();
}

PrefsBackend& Prefs::Backend() { return *Current(); }

// An unreadable store also answers false here, with the failure noted.
bool Prefs::HasKey(const std::string& key) { return ReadOrNothing(key).has_value(); }

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto value = ReadOrNothing(key);
    // Kinds are not converted: a key stored as Int gives the fallback here, as Text does in
    // GetInt.
    if (!value || value->kind != PrefValue::Kind::Text) return fallback;
    return value->text;
}

bool Prefs::SetString(const std::string& key, const std::string& value) {
    return Retried(key, [&] { return Current()->Set(key, PrefValue{PrefValue::Kind::Text, value, 0}); });
}

int Prefs::GetInt(const std::string& key, int fallback) {
    auto value = ReadOrNothing(key);
    if (!value || value->kind != PrefValue::Kind::Int) return fallback;
    return value->number;
}

bool Prefs::SetInt(const std::string& key, int value) {
    return Retried(key, [&] { return Current()->Set(key, PrefValue{PrefValue::Kind::Int, {}, value}); });
}

// An absent key is no failure: Delete answers false for it with no error.
bool Prefs::DeleteKey(const std::string& key) {
    return Retried(key, [&] { return Current()->Delete(key) || Current()->LastError().empty(); });
}

bool Prefs::Save() {
    return Retried({}, [] { return Current()->Flush(); });
}

std::optional<PrefValue> Prefs::Get(const std::string& key) { return Read(key); }

bool Prefs::SetMany(const std::vector<PrefWrite>& values) {
    // A failure names the key only when the batch holds exactly one write; otherwise the key stays
    // empty.
    const std::string key = values.size() == 1 ? values.front().key : std::string();
    return Retried(key, [&] { return Current()->SetMany(values); });
}

std::optional<PrefsFailure> Prefs::Failure() { return FirstFailure(); }

void Prefs::ClearFailure() { FirstFailure().reset(); }

}  // namespace engine
