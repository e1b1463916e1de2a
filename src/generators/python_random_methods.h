/* The methods of VESK\PythonRandom named as Python's, in
 * generators/python_random_methods.cpp, and their entries in the class's
 * method table, in the stub's order. */
#ifndef VESK_PYTHON_RANDOM_METHODS_H
#define VESK_PYTHON_RANDOM_METHODS_H

#include "php.h"

/* Gives the class's method table what it needs to expose the Python-named methods: a declaration
   of each handler and a macro that expands to their table entries. A method appears in both lists
   and is defined in the .cpp, and its argument information comes from the generated arginfo
   header. Adding or renaming one therefore means changing all of these together. A handler left
   out of the entry list still compiles, but PHP code cannot call it. */
ZEND_METHOD(VESK_PythonRandom, getrandbits);
ZEND_METHOD(VESK_PythonRandom, randbytes);
ZEND_METHOD(VESK_PythonRandom, randrange);
ZEND_METHOD(VESK_PythonRandom, randint);
ZEND_METHOD(VESK_PythonRandom, choice);
ZEND_METHOD(VESK_PythonRandom, choices);
ZEND_METHOD(VESK_PythonRandom, sample);
ZEND_METHOD(VESK_PythonRandom, uniform);
ZEND_METHOD(VESK_PythonRandom, triangular);
ZEND_METHOD(VESK_PythonRandom, normalvariate);
/* Unlike normalvariate(), leaves a value behind in the object for its next call, so the two are
   not interchangeable in a seeded sequence. */
ZEND_METHOD(VESK_PythonRandom, gauss);
ZEND_METHOD(VESK_PythonRandom, lognormvariate);
ZEND_METHOD(VESK_PythonRandom, expovariate);
ZEND_METHOD(VESK_PythonRandom, vonmisesvariate);
ZEND_METHOD(VESK_PythonRandom, gammavariate);
ZEND_METHOD(VESK_PythonRandom, betavariate);
ZEND_METHOD(VESK_PythonRandom, paretovariate);
ZEND_METHOD(VESK_PythonRandom, weibullvariate);
ZEND_METHOD(VESK_PythonRandom, getstate);
/* Accepts the list getstate() returns, and replaces the kept Gaussian along with the table and the
   index. */
ZEND_METHOD(VESK_PythonRandom, setstate);

/* Pastes the name into the arginfo symbol, so the place that expands it must have the arginfo
   header included, and a name without a matching symbol fails to compile. ZEND_ME ends in its own
   comma, which is why the entries below stand without separators. The list has no end marker: the
   table that uses it must supply one. */
#define VESK_PYTHON_RANDOM_ENTRY(name) \
    ZEND_ME(VESK_PythonRandom, name, arginfo_class_VESK_PythonRandom_##name, ZEND_ACC_PUBLIC)

/* After random(), which is nextFloat(). */
#define VESK_PYTHON_RANDOM_API_ENTRIES                                                                      \
    VESK_PYTHON_RANDOM_ENTRY(getrandbits)                                                                   \
    VESK_PYTHON_RANDOM_ENTRY(randbytes)                                                                     \
    VESK_PYTHON_RANDOM_ENTRY(randrange)                                                                     \
    VESK_PYTHON_RANDOM_ENTRY(randint)                                                                       \
    VESK_PYTHON_RANDOM_ENTRY(choice)                                                                        \
    VESK_PYTHON_RANDOM_ENTRY(choices)                                                                       \
    VESK_PYTHON_RANDOM_ENTRY(sample)                                                                        \
    VESK_PYTHON_RANDOM_ENTRY(uniform)                                                                       \
    VESK_PYTHON_RANDOM_ENTRY(triangular)                                                                    \
    VESK_PYTHON_RANDOM_ENTRY(normalvariate)                                                                 \
    VESK_PYTHON_RANDOM_ENTRY(gauss)                                                                         \
    VESK_PYTHON_RANDOM_ENTRY(lognormvariate)                                                                \
    VESK_PYTHON_RANDOM_ENTRY(expovariate)                                                                   \
    VESK_PYTHON_RANDOM_ENTRY(vonmisesvariate)                                                               \
    VESK_PYTHON_RANDOM_ENTRY(gammavariate)                                                                  \
    VESK_PYTHON_RANDOM_ENTRY(betavariate)                                                                   \
    VESK_PYTHON_RANDOM_ENTRY(paretovariate)                                                                 \
    VESK_PYTHON_RANDOM_ENTRY(weibullvariate)                                                                \
    VESK_PYTHON_RANDOM_ENTRY(getstate)                                                                      \
    VESK_PYTHON_RANDOM_ENTRY(setstate)

#endif
