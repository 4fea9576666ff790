#pragma once
#include <memory>

#include "engine/PrefsBackend.h"

namespace huefall {

// The player's store in the browser: the SQLite file lives in a folder backed by IndexedDB,
// which holds only what was last copied to it. Every write that succeeds marks the store, and
// Persist() (once a frame) starts the copy, so each save reaches IndexedDB within a frame.
class PersistedPrefs final : public engine::PrefsBackend {
public:
    explicit PersistedPrefs(std::shared_ptr<engine::PrefsBackend> inner) : inner_(std::move(inner)) {}

    std::optional<engine::PrefValue> Get(const std::string& key) const override { return inner_->Get(key); }
    bool Set(const std::string& key, const engine::PrefValue& value) override { return Marked(inner_->Set(key, value)); }
    bool SetMany(const std::vector<engine::PrefWrite>& values) override { return Marked(inner_->SetMany(values)); }
    bool Delete(const std::string& key) override { return Marked(inner_->Delete(key)); }
    std::vector<std::string> Keys() const override { return inner_->Keys(); }
    bool Flush() override { return Marked(inner_->Flush()); }
    std::string LastError() const override { return inner_->LastError(); }

    // Copies the store to IndexedDB when a write happened since the last copy.
    void Persist();

private:
    bool Marked(bool written) {
        changed_ = changed_ || written;
        return written;
    }

    std::shared_ptr<engine::PrefsBackend> inner_;
    bool changed_ = false;
};

}  // namespace huefall
