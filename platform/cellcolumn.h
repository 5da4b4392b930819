#pragma once

#include <QString>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace sarvo {

/// The cells of one field, by slot: fixed chunks of cells that never move,
/// so that growing by one cell costs no copy and finding a cell is a shift
/// and a mask. The cells past the end are null.
class CellColumn {
public:
    CellColumn() = default;
    CellColumn(CellColumn&& other) noexcept : chunks_(std::move(other.chunks_)), size_(std::exchange(other.size_, 0)) {}
    CellColumn& operator=(CellColumn&& other) noexcept
    {
        chunks_ = std::move(other.chunks_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    QString& operator[](std::size_t i) { return chunks_[i >> kShift][i & kMask]; }
    const QString& operator[](std::size_t i) const { return chunks_[i >> kShift][i & kMask]; }

    void push_back(QString&& v)
    {
        if ((size_ >> kShift) == chunks_.size())
            chunks_.push_back(std::make_unique<QString[]>(kChunk));
        (*this)[size_] = std::move(v);
        ++size_;
    }

    /// New cells are null; cells dropped become null again.
    void resize(std::size_t n)
    {
        for (std::size_t i = n; i < size_; ++i)
            (*this)[i] = QString();
        const std::size_t chunks = (n + kMask) >> kShift;
        if (chunks < chunks_.size())
            chunks_.resize(chunks);
        while (chunks_.size() < chunks)
            chunks_.push_back(std::make_unique<QString[]>(kChunk));
        size_ = n;
    }

private:
    static constexpr std::size_t kShift = 10;
    static constexpr std::size_t kChunk = std::size_t(1) << kShift;
    static constexpr std::size_t kMask = kChunk - 1;

    std::vector<std::unique_ptr<QString[]>> chunks_;
    std::size_t size_ = 0;
};

} // namespace sarvo
