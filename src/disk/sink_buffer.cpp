/*
 * Appends gather in pending_, which goes to the sink whenever it reaches PieceSize; the shorter
 * rest leaves only through finish(), since no destructor hands it on.
 */
#include "disk/sink_buffer.h"

namespace pcs {
namespace {

constexpr std::size_t PieceSize = std::size_t{64} * 1024;

}  // namespace

// Reserves 80 KiB, a quarter above PieceSize, so a small append that crosses the limit does not
// reallocate.
SinkBuffer::SinkBuffer(const ByteSink& sink) : sink_(sink) { pending_.reserve(PieceSize + PieceSize / 4); }

SinkBuffer& SinkBuffer::operator+=(std::string_view bytes) {
    if (error_ != 0) return *this;
    pending_ += bytes;
    if (pending_.size() >= PieceSize) handOn();
    return *this;
}

SinkBuffer& SinkBuffer::operator+=(char byte) {
    if (error_ != 0) return *this;
    pending_ += byte;
    if (pending_.size() >= PieceSize) handOn();
    return *this;
}

void SinkBuffer::handOn() {
    if (error_ == 0 && !pending_.empty()) error_ = sink_(pending_);
    handed_ += pending_.size();
    pending_.clear();
}

int SinkBuffer::finish() {
    handOn();
    return error_;
}

}  // namespace pcs
