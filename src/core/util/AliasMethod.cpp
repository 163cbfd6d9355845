#include "core/util/AliasMethod.h"

#include "core/util/RandomSource.h"
#include "engine/core/Debug.h"

AliasMethod::AliasMethod(const std::vector<double>& prob, RandomSource& rand) : rand_(&rand) {
    if (prob.empty()) {
        engine::Debug::LogError("Probability vector must be nonempty.");
        return;
    }
    const int n = static_cast<int>(prob.size());
    length_ = n;
    probability_.assign(prob.size(), 0.0);
    alias_.assign(prob.size(), 0);
    std::vector<double> scaled(prob.size());
    std::vector<int> small;
    std::vector<int> large;
    for (int i = 0; i < n; ++i) {
        scaled[static_cast<size_t>(i)] = prob[static_cast<size_t>(i)] * n;
        (scaled[static_cast<size_t>(i)] < 1.0 ? small : large).push_back(i);
    }
    while (!small.empty() && !large.empty()) {
        const int s = small.back();
        small.pop_back();
        const int l = large.back();
        large.pop_back();
        const auto su = static_cast<size_t>(s);
        const auto lu = static_cast<size_t>(l);
        probability_[su] = scaled[su];
        alias_[su] = l;
        scaled[lu] = scaled[lu] - (1.0 - scaled[su]);
        (scaled[lu] < 1.0 ? small : large).push_back(l);
    }
    for (int s : small)
        probability_[static_cast<size_t>(s)] = 1.0;
    for (int l : large)
        probability_[static_cast<size_t>(l)] = 1.0;
}

int AliasMethod::next() {
    if (length_ == 0) return -1;
    const int column = rand_->Next(length_);
    const double coin = rand_->NextDouble();
    return coin < probability_[static_cast<size_t>(column)] ? column : alias_[static_cast<size_t>(column)];
}
