/*
 * Runs a fixed pool of particle emitters that callers address by slot index. Starting an emitter
 * claims a free slot; update then ages its particles and lets it emit until it is stopped or
 * released. Two tallies must move in step with the emitters: emittersInUse_ covers each slot that
 * is not free, activeCounts_ just those still emitting, by kind.
 */
#include "assets/ParticleManager.h"

ParticleManager::ParticleManager() : emitters_(EmitterCount) {
  // Room for six corners for each particle the pool can hold, so filling the list while drawing
  // never reallocates.
  corners_.reserve(static_cast<std::size_t>(EmitterCount) * ParticleEmitter::MaxParticles * 6);
}

int32_t ParticleManager::addEmitter(int32_t particleCount, int32_t lifetimeMs, Vector3 origin,
                                    Vector3 direction, int32_t startDelayMs, ParticleKind kind) {
  for (int32_t index = 0; index < EmitterCount; ++index) {
    ParticleEmitter& emitter = emitters_[static_cast<std::size_t>(index)];
    if (!emitter.isFree()) {
      continue;
    }
    // The kind actually started is the one counted, because the later decrements go by
    // emitter->kind().
    const ParticleKind startedKind = drawSettings().fireSwitch ? ParticleKind::Fire : kind;
    emitter.start(particleCount, lifetimeMs, origin, direction, startDelayMs, startedKind);
    ++activeCount(startedKind);
    ++emittersInUse_;
    return index;
  }
  return -1;
}

void ParticleManager::placeEmitter(int32_t index, Vector3 origin, Vector3 direction) {
  if (ParticleEmitter* emitter = findEmitter(index)) {
    emitter->place(origin, direction);
  }
}

void ParticleManager::setEmitterColour(int32_t index, uint32_t colour) {
  if (ParticleEmitter* emitter = findEmitter(index)) {
    emitter->setColour(colour);
  }
}

void ParticleManager::stopEmitter(int32_t index) {
  ParticleEmitter* emitter = findEmitter(index);
  // The count drops only when stop() reports true; emittersInUse_ stays, since the slot is still
  // held while particles live.
  if (emitter != nullptr && emitter->stop()) {
    --activeCount(emitter->kind());
  }
}

void ParticleManager::releaseEmitter(int32_t index) {
  ParticleEmitter* emitter = findEmitter(index);
  if (emitter == nullptr || emitter->isFree()) {
    return;
  }
  --emittersInUse_;
  // The kind is read after release(), so release() has to leave it in place.
  if (emitter->release()) {
    --activeCount(emitter->kind());
  }
}

int32_t ParticleManager::activeEmitters(ParticleKind kind) const {
  return activeCounts_[kind == ParticleKind::Fire ? 1 : 0];
}

void ParticleManager::update(uint32_t elapsedMs) {
  // Most frames of most puzzles vent nothing; the pool is not worth a walk then.
  if (emittersInUse_ == 0) {
    return;
  }
  for (ParticleEmitter& emitter : emitters_) {
    if (emitter.isFree()) {
      continue;
    }
    // Ageing comes before emitting, so particles emitted in this step are not aged by it as well.
    const bool anyAlive = emitter.advance(elapsedMs);
    if (!emitter.isActive()) {
      // A stopped emitter left the active count when it was stopped.
      if (!anyAlive) {
        emitter.release();
        --emittersInUse_;
      }
      continue;
    }
    emitter.emit(elapsedMs);
  }
}

const ParticleEmitter* ParticleManager::emitter(int32_t index) const {
  if (index < 0 || index >= EmitterCount) {
    return nullptr;
  }
  return &emitters_[static_cast<std::size_t>(index)];
}

ParticleEmitter* ParticleManager::findEmitter(int32_t index) {
  if (index < 0 || index >= EmitterCount) {
    return nullptr;
  }
  return &emitters_[static_cast<std::size_t>(index)];
}

int32_t& ParticleManager::activeCount(ParticleKind kind) {
  return activeCounts_[kind == ParticleKind::Fire ? 1 : 0];
}
