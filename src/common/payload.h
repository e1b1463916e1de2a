/* Saving and restoring generator state: the "r:...m:..." payload of
 * Serializable, and the [properties, state] array of __serialize(). */
#ifndef VESK_PAYLOAD_H
#define VESK_PAYLOAD_H

#include "vesk.h"

/* The largest state: 624 Mersenne Twister words and the words left. */
constexpr uint32_t VESK_STATE_MAX = 625;

/* How one layout turns its state into integers and back. */
struct vesk_state_codec {
    uint32_t count;                                        /* integers in the state */
    bool (*accepts)(uint32_t index, zend_long value);      /* may value stand at index? */
    void (*save)(zend_object *object, zend_long *values);  /* count integers out */
    void (*load)(zend_object *object, const zend_long *values); /* accepted integers in */
    bool (*accepts_all)(const zend_long *values) = nullptr; /* may the accepted values stand together? null: yes */
};

/* Whether values, each accepted at its index, make a state together. */
inline bool vesk_state_accepted(const vesk_state_codec &codec, const zend_long *values)
{
    return !codec.accepts_all || codec.accepts_all(values);
}

/* Stores members as the object's properties, each where the engine's own
 * unserialize() would, once all of them are found to fit there; false, and
 * nothing stored, with the engine's error pending where one says why, when
 * one does not fit. */
bool vesk_load_members(zend_object *object, HashTable *members);

/* ErrorException "Invalid serialization data for CLASS object", code 0. */
void vesk_throw_invalid_data(zend_object *object);

void vesk_payload_serialize(INTERNAL_FUNCTION_PARAMETERS, const vesk_state_codec &codec);
void vesk_payload_unserialize(INTERNAL_FUNCTION_PARAMETERS, const vesk_state_codec &codec);
void vesk_state_serialize(INTERNAL_FUNCTION_PARAMETERS, const vesk_state_codec &codec);
void vesk_state_unserialize(INTERNAL_FUNCTION_PARAMETERS, const vesk_state_codec &codec);

/* __serialize() and __unserialize() of a class. */
#define VESK_STATE_METHODS(cls, codec)                                                                 \
    static ZEND_METHOD(cls, __serialize) { vesk_state_serialize(INTERNAL_FUNCTION_PARAM_PASSTHRU, codec); } \
    static ZEND_METHOD(cls, __unserialize) { vesk_state_unserialize(INTERNAL_FUNCTION_PARAM_PASSTHRU, codec); }

#define VESK_STATE_METHOD_ENTRIES(cls)                                                  \
    ZEND_ME(cls, __serialize, arginfo_class_##cls##___serialize, ZEND_ACC_PUBLIC)       \
    ZEND_ME(cls, __unserialize, arginfo_class_##cls##___unserialize, ZEND_ACC_PUBLIC)

/* serialize() and unserialize() of a Serializable class, with __serialize()
 * and __unserialize() beside them where the engine asks for those. */
#define VESK_PAYLOAD_ONLY_METHODS(cls, codec)                                                                \
    static ZEND_METHOD(cls, serialize) { vesk_payload_serialize(INTERNAL_FUNCTION_PARAM_PASSTHRU, codec); }     \
    static ZEND_METHOD(cls, unserialize) { vesk_payload_unserialize(INTERNAL_FUNCTION_PARAM_PASSTHRU, codec); }
#define VESK_PAYLOAD_ONLY_METHOD_ENTRIES(cls)                                           \
    ZEND_ME(cls, serialize, arginfo_class_##cls##_serialize, ZEND_ACC_PUBLIC)           \
    ZEND_ME(cls, unserialize, arginfo_class_##cls##_unserialize, ZEND_ACC_PUBLIC)

#if VESK_SERIALIZABLE_HAS_MAGIC
#define VESK_PAYLOAD_METHODS(cls, codec) VESK_PAYLOAD_ONLY_METHODS(cls, codec) VESK_STATE_METHODS(cls, codec)
#define VESK_PAYLOAD_METHOD_ENTRIES(cls) VESK_PAYLOAD_ONLY_METHOD_ENTRIES(cls) VESK_STATE_METHOD_ENTRIES(cls)
#else
#define VESK_PAYLOAD_METHODS(cls, codec) VESK_PAYLOAD_ONLY_METHODS(cls, codec)
#define VESK_PAYLOAD_METHOD_ENTRIES(cls) VESK_PAYLOAD_ONLY_METHOD_ENTRIES(cls)
#endif

#endif
