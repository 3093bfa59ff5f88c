#pragma once

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <vector>

// Samples by time, in the order they were added. Recorded times only grow, so the keys ascend
// and a lookup can search them.
template <class T>
class SampleMap {
public:
    // Throws std::invalid_argument when the key is already present.
    void add(float key, T value) {
        if (!keys_.empty() && key <= keys_.back() && contains(key)) {
            std::ostringstream message;
            message << "An item with the same key has already been added. Key: " << key;
            throw std::invalid_argument(message.str());
        }
        keys_.push_back(key);
        values_.push_back(value);
    }
    bool contains(float key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }
    void clear() {
        keys_.clear();
        values_.clear();
    }
    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    void reserve(std::size_t count) {
        keys_.reserve(count);
        values_.reserve(count);
    }

    const std::vector<float>& keys() const { return keys_; }
    const std::vector<T>& values() const { return values_; }

private:
    std::vector<float> keys_;
    std::vector<T> values_;
};
