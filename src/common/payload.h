/* Saving and restoring generator state: the "r:...m:..." payload of
 * Serializable, and the [properties, state] array of __serialize(). */
#ifndef VESK_PAYLOAD_H
#define VESK_PAYLOAD_H

#include "vesk.h"

/* The largest state: 624 Mersenne Twister words, the words left and a
 * kept Gaussian. */
constexpr uint32_t VESK_STATE_MAX = 626;

/* How one layout turns its state into integers and back. A state may end in
 * optional integers, all of them or none: what a method keeps between calls
 * (a cached Gaussian), which payloads written before it existed, and states
 * that keep nothing, do not have. */
struct vesk_state_codec {
    uint32_t count;                                        /* integers in every state */
    bool (*accepts)(uint32_t index, zend_long value);      /* may value stand at index? */
    /* the state's integers out: count, or count + optional; returns how many */
    uint32_t (*save)(zend_object *object, zend_long *values);
    /* n accepted integers in, count or count + optional */
    void (*load)(zend_object *object, const zend_long *values, uint32_t n);
    /* may the accepted integers stand together? null: any may. A state
     * that may not is neither restored nor saved. */
    bool (*reaches)(const zend_long *values) = nullptr;
    uint32_t optional = 0; /* integers a state may have after count */
};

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

/* serialize() and unserialize() of a Serializable class, with __unserialize()
 * beside them, and __serialize() where the engine asks for it
 * (VESK_SERIALIZABLE_HAS_SERIALIZE). */
#define VESK_PAYLOAD_ONLY_METHODS(cls, codec)                                                                \
    static ZEND_METHOD(cls, serialize) { vesk_payload_serialize(INTERNAL_FUNCTION_PARAM_PASSTHRU, codec); }     \
    static ZEND_METHOD(cls, unserialize) { vesk_payload_unserialize(INTERNAL_FUNCTION_PARAM_PASSTHRU, codec); }
#define VESK_PAYLOAD_ONLY_METHOD_ENTRIES(cls)                                           \
    ZEND_ME(cls, serialize, arginfo_class_##cls##_serialize, ZEND_ACC_PUBLIC)           \
    ZEND_ME(cls, unserialize, arginfo_class_##cls##_unserialize, ZEND_ACC_PUBLIC)

#if VESK_SERIALIZABLE_HAS_SERIALIZE
#define VESK_PAYLOAD_METHODS(cls, codec) VESK_PAYLOAD_ONLY_METHODS(cls, codec) VESK_STATE_METHODS(cls, codec)
#define VESK_PAYLOAD_METHOD_ENTRIES(cls) VESK_PAYLOAD_ONLY_METHOD_ENTRIES(cls) VESK_STATE_METHOD_ENTRIES(cls)
#else
#define VESK_PAYLOAD_METHODS(cls, codec)                                                                   \
    VESK_PAYLOAD_ONLY_METHODS(cls, codec)                                                                  \
    static ZEND_METHOD(cls, __unserialize) { vesk_state_unserialize(INTERNAL_FUNCTION_PARAM_PASSTHRU, codec); }
#define VESK_PAYLOAD_METHOD_ENTRIES(cls)                                                \
    VESK_PAYLOAD_ONLY_METHOD_ENTRIES(cls)                                               \
    ZEND_ME(cls, __unserialize, arginfo_class_##cls##___unserialize, ZEND_ACC_PUBLIC)
#endif

#endif
