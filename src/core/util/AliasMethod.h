#pragma once

#include <vector>

class RandomSource;

/// A weighted random draw in constant time by Vose's alias method. The chances are taken as given (not
/// normalised): they are expected to add up to 1.
class AliasMethod {
public:
    /// Builds the tables for `prob` over `rand` (which must outlive this object). An empty `prob` is
    /// logged ("Probability vector must be nonempty.") and leaves no outcomes.
    AliasMethod(const std::vector<double>& prob, RandomSource& rand);
    /// An outcome index in 0..n-1: a column, then a coin against the column's chance (in that order);
    /// -1 when there are no outcomes.
    int next();

    /// Per outcome, the chance of keeping the drawn column.
    const std::vector<double>& probability() const { return probability_; }
    /// Per outcome, the outcome taken otherwise.
    const std::vector<int>& alias() const { return alias_; }
    /// The number of outcomes.
    int length() const { return length_; }

private:
    std::vector<double> probability_;
    std::vector<int> alias_;
    int length_ = 0;
    RandomSource* rand_;
};
