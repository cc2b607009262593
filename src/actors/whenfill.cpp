/*
 * Reports the finished fill to LevelFailure as the end of the revive offer.
 */
#include "actors/whenfill.h"

#include "actors/LevelFailure.h"
#include "game/Seam.h"

void whenfill::AfterFillCompleted() { Seam<LevelFailure>::call(&LevelFailure::reviveOfferEnded); }
